// Runs built programs as child processes with exact bytes in and out, and the
// shared pieces of the case tables and randomised stress tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace harness {

// What one run of a program gave.
struct result {
    std::string out;         // every byte written to standard output
    std::string err;         // every byte written to standard error
    int exit_code = -1;      // exit status, or -1 when killed by a signal
    int signal = 0;          // the signal that ended it, 0 when it exited
    bool timed_out = false;  // killed by the runner for running past its limit
};

// Seconds a single run may take before it is killed; larger in slow builds.
double time_limit();

// Full path of a built program, taken from the folder the build passes in.
std::string program_path(std::string_view name);

// Start `program` (a name from the build), write `input`, close its standard
// input, collect everything until it exits or `seconds` pass (then kill it).
result run(std::string_view program, std::string_view input, double seconds = time_limit());

// A running program that is fed and read piece by piece, for programs that
// must answer one query before the next one is sent.
class session {
public:
    explicit session(std::string_view program);
    ~session();
    session(const session&) = delete;
    session& operator=(const session&) = delete;

    // Write bytes to the program's standard input (output is collected meanwhile).
    void send(std::string_view bytes);
    // Wait until standard output holds at least `total` bytes since the start,
    // the program closes its output, or `seconds` pass; returns all output so far.
    const std::string& read_until(std::size_t total, double seconds = time_limit());
    // Close standard input and wait for the end as `run` does.
    result finish(double seconds = time_limit());

private:
    struct impl;
    impl* p_;
};

// Bytes made readable for failure messages: \n, \t, \\, \0 and \xNN escaped.
std::string show(std::string_view bytes);

// One row of a case table: literal input bytes and the exact expected output.
struct io_case {
    std::string_view name;
    std::string_view input;
    std::string_view expected;
};

// Runs every row: exit status 0, no timeout, output equal byte for byte.
void check_table(std::string_view program, std::initializer_list<io_case> cases);
// The same rows for each of several programs that must give the same answers.
void check_table(std::span<const char* const> programs, std::initializer_list<io_case> cases);
// The same for one input.
void expect_output(std::string_view program, std::string_view input, std::string_view expected);

// Stress testing: random inputs from a seeded generator, every side computes
// an output, all sides must agree.
using rng = std::mt19937_64;

// Uniform integer in [lo, hi].
std::int64_t uniform(rng& g, std::int64_t lo, std::int64_t hi);

struct side {
    std::string name;
    std::function<std::string(const std::string& input)> output;
};

// A built program as a side; a non-zero exit or a timeout shows in its output
// so that it can never agree with a model.
side program_side(std::string_view program);
// A naive model written in the test.
side model_side(std::string name, std::function<std::string(const std::string& input)> fn);

struct stress_options {
    std::uint64_t seed = 1;
    int iterations = 300;
    int max_size = 10;  // sizes rise from 1 to max_size over the iterations
};

// Generates `iterations` inputs with gen(g, size), sizes rising; after the first
// disagreement only smaller sizes are tried, and the test fails showing the
// shortest failing input with every side's output.
void stress(const stress_options& opt,
            const std::function<std::string(rng& g, int size)>& gen,
            const std::vector<side>& sides);

}  // namespace harness
