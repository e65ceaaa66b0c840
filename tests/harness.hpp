// Runs built programs as child processes with exact bytes in and out, and the
// shared pieces of the case tables and randomised stress tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "seeded.hpp"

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
// The same for any command: argv[0] is a path, or a name looked up on PATH.
result run_command(const std::vector<std::string>& argv, std::string_view input,
                   double seconds = time_limit());

// A running program that is fed and read piece by piece, for programs that
// must answer one query before the next one is sent.
class session {
public:
    explicit session(std::string_view program);
    // Any command, with its arguments: argv[0] is a path or a name on PATH.
    explicit session(const std::vector<std::string>& argv);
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

// One row of a case table: input bytes and the exact expected output. A row
// owns its bytes, so generated inputs fit in a table, and remembers where it
// was written, so a failure points at the row.
struct io_case {
    io_case(std::string_view name_, std::string_view input_, std::string_view expected_,
            std::source_location where_ = std::source_location::current())
        : name(name_), input(input_), expected(expected_), where(where_) {}
    std::string name;
    std::string input;
    std::string expected;
    std::source_location where;
};

// Runs every row: exit status 0, no signal, no timeout, nothing on standard
// error, output equal byte for byte. A failure is reported at the row, with
// the input, the expected and the actual output each shown once. After a hang
// the remaining rows are skipped.
void check_table(std::string_view program, const std::vector<io_case>& cases);
// The same rows for each of several programs that must give the same answers.
void check_table(std::span<const char* const> programs, const std::vector<io_case>& cases);
// The same for one input, reported where it is called.
void expect_output(std::string_view program, std::string_view input, std::string_view expected,
                   std::source_location where = std::source_location::current());

// One query of an interactive exchange and the answer it must bring.
struct exchange {
    std::string query;
    std::string answer;
};

// Starts `program`, sends `opening`, then each query only after the answer to
// the one before has arrived in full, so an answer held back while the
// program waits for more input fails by timeout. Then closes the input: the
// program must exit 0 with nothing more written.
void expect_exchanges(std::string_view program, std::string_view opening, const std::vector<exchange>& exchanges,
                      std::source_location where = std::source_location::current());

// Stress testing: random inputs from a seeded generator, every side computes
// an output, all sides must agree.
using rng = seeded::rng;

// Uniform integer in [lo, hi].
inline std::int64_t uniform(rng& g, std::int64_t lo, std::int64_t hi) { return g.range(lo, hi); }

struct side {
    std::string name;
    std::function<std::string(const std::string& input)> output;
};

// A built program as a side. A run that exits with a status other than 0, is
// ended by a signal, times out or writes to standard error fails the stress
// test on that input even when every side agrees (two builds that crash alike
// agree), also when the side is called from inside a model's output. A slow
// model build may be given longer than the time limit.
side program_side(std::string_view program, double seconds = time_limit());
// A naive model written in the test.
side model_side(std::string name, std::function<std::string(const std::string& input)> fn);

struct stress_options {
    std::uint64_t seed = 1;
    int iterations = 300;
    int max_size = 10;  // sizes rise from 1 to max_size over the iterations
};

// Generates `iterations` inputs with gen(g, size), sizes rising; after the first
// failing input (the sides disagree, or a program side ended badly) only
// smaller sizes are tried, and the test fails showing the shortest failing
// input, the sides that ended badly and every side's output.
void stress(const stress_options& opt,
            const std::function<std::string(rng& g, int size)>& gen,
            const std::vector<side>& sides, std::source_location where = std::source_location::current());

// Checks one input's outputs, one per side in order, on their own, beside the
// comparison between sides: returns what is wrong, empty when nothing is.
using output_check = std::function<std::string(const std::string& input, const std::vector<std::string>& outputs)>;

// The same, and every input's outputs must also pass `check`: a failed check
// fails the test on that input even when every side agrees.
void stress(const stress_options& opt,
            const std::function<std::string(rng& g, int size)>& gen,
            const std::vector<side>& sides, const output_check& check,
            std::source_location where = std::source_location::current());

}  // namespace harness
