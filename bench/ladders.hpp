// What bench-run runs: every program with its shapes and sizes, the run up
// those ladders, and the probe for the largest sizes within given times.
#pragma once

#include <vector>

#include "options.hpp"

namespace bench {

struct ladder {
    const char* shape;
    std::vector<u64> sizes;  // default ladder
    std::vector<u64> more;   // added by --large
};

struct program {
    const char* name;
    bool words;         // reads words rather than integers
    u64 probe_start;    // 0: not exponential; else the first size --probe tries
    u64 probe_max;      // --probe never goes past this size
    const char* probe_shape;
    std::vector<ladder> ladders;
};

extern const std::vector<program> programs;

// The table and the build's list must name the same programs.
bool programs_match_build();

// The main table and the tables after it; returns the exit status.
int run_ladders(const options& o);

// The probe's table; returns the exit status.
int run_probe(const options& o);

}  // namespace bench
