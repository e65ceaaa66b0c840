// turnstile and turnstile-alt on case tables and an interactive exchange, and
// against a queue model on seeded random arrivals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "harness.hpp"

using namespace std::literals;

namespace {

// Inputs on which both programs print the same total: turnstile without a line
// end, turnstile-alt with one.
const std::vector<harness::io_case> shared_cases = {
    {"3 1 4 with b = 2: lengths 3, 2, 4, then 2", "3 2\n3 1 4\n", "11"},
    {"one group served at once", "1 5\n3\n", "3"},
    {"group served over two steps, then an empty group", "2 1\n2 0\n", "3"},
    {"b = 0: everything charged up to step n", "2 0\n1 1\n", "5"},
    {"n = 0", "0 4\n", "0"},
    {"n = 0 and nothing else", "0", "0"},
    {"empty input", "", "0"},
    {"a group fills the step exactly", "1 3\n3\n", "3"},
    {"the second group ends exactly at the step's end", "2 2\n3 1\n", "5"},
    {"the shipped example", "6 3\n5 0 2 7 1 4\n", "30"},
    {"b larger than every group", "2 4000000000\n5 6", "11"},
    {"tokens past the n arrivals are ignored", "1 5\n3 7 7\n", "3"},
    {"arrivals past n would stay in the queue if read", "2 1\n2 0 5 5\n", "3"},
    // Reading follows formatted extraction.
    {"plus signs", "+3 +2 +3 +1 +4", "11"},
    {"leading zeros", "003 02 0003 01 04", "11"},
    {"a sign glued to the previous number starts the next one", "3 2 3+1+4", "11"},
    {"b = -0 is 0", "3 -0 3 1 4", "23"},
    {"every C-locale blank separates", "3\v2\f3\r1\t4", "11"},
    {"a non-numeric arrival stops reading; the rest count 0", "3 2 3 x 4", "4"},
    {"junk glued to a number fails the next read", "3 2 3 1x 4", "5"},
    {"a NUL byte stops reading", "3 2 3\0 1 4"s, "4"},
    {"a lone minus sign as n reads 0", "- 2 3", "0"},
    {"n too large for its type stops reading before b", "99999999999999999999 5 1 2", "0"},
    // Input ending early: the remaining steps bring nothing, however many.
    {"input ends, the backlog is served in later steps", "5 2\n7\n", "16"},
    {"input ends, the backlog outlasts the steps", "3 1\n5\n", "14"},
    {"input ends, groups behind a group that fills whole steps", "10 2\n1 6 4\n", "27"},
    {"four billion steps, ten items", "4000000000 3\n10\n", "22"},
    {"four billion steps, b = 0", "4000000000 0\n5 0 2\n", "28000000003"},
    {"three billion items served one per step", "4000000000 1\n3000000000\n", "4500000001500000000"},
    {"a huge group outlasting the steps", "5 2\n100\n", "570"},
};

// The shared rows with the line end that turnstile-alt adds.
std::vector<harness::io_case> with_line_end(std::vector<harness::io_case> rows) {
    for (harness::io_case& row : rows) row.expected += '\n';
    return rows;
}

TEST(turnstile, totals_without_line_end) {
    harness::check_table("turnstile", shared_cases);
    harness::check_table("turnstile", {
        {"the total wraps at 64 bits", "1 0\n9223372036854775807\n", "-2"},
        {"2^63 reads as 2^63 - 1 and stops reading", "2 0\n9223372036854775808 5\n",
         "9223372036854775805"},
        {"a value above 32 bits is read whole", "2 0\n4294967296 5\n", "12884901898"},
    });
}

TEST(turnstile_alt, totals_with_line_end) {
    harness::check_table("turnstile-alt", with_line_end(shared_cases));
    harness::check_table("turnstile-alt", {
        {"a value above 32 bits reads as 2^32 - 1 and stops reading", "2 0\n4294967296 5\n", "12884901885\n"},
        {"a minus sign negates modulo 2^32", "1 0\n-1\n", "8589934590\n"},
        {"n + 1 wraps to 0: the waiting group is charged nothing", "4294967295 0\n7\n", "0\n"},
        {"the served count plus a group wraps at 32 bits", "2 4000000000\n4200000000 4200000000\n",
         "8600000000\n"},
    });
}

// The input is read token by token: once the last arrival's token has ended, the
// total comes without waiting for the input to close.
TEST(turnstile, answers_before_input_closes) {
    for (const char* program : {"turnstile", "turnstile-alt"}) {
        SCOPED_TRACE(program);
        harness::session s(program);
        s.send("3 2\n3 1 4\n");
        EXPECT_EQ(s.read_until(3, 5.0).substr(0, 2), "11");
        harness::result r = s.finish();
        EXPECT_EQ(r.exit_code, 0);
    }
}

// Sums the queue length after each step's arrivals, over steps 0 to n (step n
// has no arrivals), reading the input with the stream's own extraction.
std::string naive(const std::string& input) {
    std::istringstream in(input);
    std::int64_t n = 0, b = 0, length = 0, total = 0;
    in >> n >> b;
    for (std::int64_t i = 0; i < n; ++i) {
        std::int64_t x = 0;
        in >> x;
        length += x;
        total += length;
        length = length > b ? length - b : 0;
    }
    return std::to_string(total + length) + "\n";
}

// Instances within the 32-bit bounds, with varied token spellings, blanks, and
// inputs that end early or with junk.
std::string random_instance(harness::rng& g, int size) {
    using harness::uniform;
    const char* blanks[] = {" ", "\n", "\t", "  ", "\r\n", "\v", "\f"};
    auto blank = [&] { return std::string(blanks[uniform(g, 0, 6)]); };
    auto token = [&](std::int64_t v) {
        const char* prefixes[] = {"+", "00", v == 0 ? "-" : ""};
        std::int64_t k = uniform(g, 0, 9);
        return std::string(k < 3 ? prefixes[k] : "").append(std::to_string(v));
    };
    std::int64_t n = uniform(g, 0, size);
    std::int64_t b;
    switch (uniform(g, 0, 4)) {
        case 0: b = 0; break;
        case 1: b = uniform(g, 1, 2147483648); break;
        default: b = uniform(g, 1, 6);
    }
    std::string s = token(n) + blank() + token(b);
    // Sometimes fewer arrivals than steps, sometimes more tokens than needed.
    std::int64_t given = uniform(g, 0, 3) == 0 ? uniform(g, 0, n) : n + uniform(g, 0, 1);
    for (std::int64_t i = 0; i < given; ++i) {
        std::int64_t v;
        switch (uniform(g, 0, 9)) {
            case 0: v = 0; break;
            case 1: v = uniform(g, 0, 2147483647); break;
            default: v = uniform(g, 0, std::min<std::int64_t>(2 * b + 3, 2147483647));
        }
        s += blank() + token(v);
    }
    switch (uniform(g, 0, 9)) {
        case 0: s += " x 5"; break;
        case 1: s += "x 5"; break;
        case 2: s += "\0 5"s; break;
        case 3: break;
        default: s += "\n";
    }
    return s;
}

TEST(turnstile, stress_against_queue_lengths) {
    harness::side plain = harness::program_side("turnstile");
    harness::stress({.seed = 88, .iterations = 300, .max_size = 30}, random_instance,
                    {harness::model_side("turnstile, line end added",
                                         [plain](const std::string& in) { return plain.output(in) + "\n"; }),
                     harness::program_side("turnstile-alt"), harness::model_side("queue lengths", naive)});
}

}  // namespace
