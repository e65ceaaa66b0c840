// bench-run's settings, as the command line leaves them, shared by every part
// of the runner.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

using u64 = std::uint64_t;

struct options {
    std::vector<std::string> only;  // program names; empty: all
    std::string shape;              // empty: all shapes
    std::vector<u64> sizes;         // replaces the ladders when given
    bool large = false;
    int runs = 3;
    double limit = 60;
    u64 seed = 1;
    std::string bin, tools, tmp;
    std::string vs;  // programs of the build to compare with; empty: none
    std::string data;  // file that gets one tab-separated line per measured size; empty: none
    bool probe = false;
    bool cbc = false;      // also time CBC on the covering games
    std::string cbc_path;  // CBC found on PATH; empty: not installed
    std::vector<double> probe_limits = {1, 60};
    bool baseline = true;
    bool pipe = false;  // drain output through a pipe instead of /dev/null
};

}  // namespace bench
