#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "harness.hpp"

namespace {

const char* const programs[] = {"ridgeline", "ridgeline-alt"};

// Both programs give these answers. Lengths are worked out from the split into
// maximal stretches that rise strictly and then fall strictly.
TEST(ridgeline, both_programs_table) {
    harness::check_table(programs, {
        {"one value", "1\n5\n2\n1 7\n1 -3\n", "1\n1\n"},
        {"two values", "2\n1 2\n3\n1 5\n2 9\n1 3\n", "2\n2\n2\n"},
        // 1 3 6 4 5 | 7 3 6 4 5 | 7 3 6 4 0 | 7 -1 6 4 0
        {"first worked sequence", "5\n1 3 2 4 5\n4\n3 6\n1 7\n5 0\n2 -1\n", "4\n3\n4\n4\n"},
        // 5 4 3 2 7 1 | 5 4 9 2 7 1 | 5 4 9 2 7 8
        {"second worked sequence", "6\n5 4 3 6 7 1\n3\n4 2\n3 9\n6 8\n", "4\n3\n3\n"},
        {"no assignments", "3\n1 2 3\n0\n", ""},
        // Compared as unsigned numbers the first two steps would fall.
        {"signed 64-bit extremes",
         "4\n-9223372036854775808 9223372036854775807 0 -9223372036854775808\n2\n"
         "3 -9223372036854775807\n4 9223372036854775807\n",
         "4\n3\n"},
        // 9 5 4 2 1 7: the first stretch has its peak at 0 and is the longest.
        {"starts by falling", "6\n9 5 6 2 1 7\n2\n3 4\n3 8\n", "5\n4\n"},
        // 3 1 2 5 7 9 | 3 4 2 5 7 9: the last stretch peaks at the end.
        {"ends by rising", "6\n3 1 2 5 4 9\n2\n5 7\n2 4\n", "5\n4\n"},
        // 1 10 2 9 3 | 1 10 7 9 3; had 10 not been stored, 1 5 7 9 3 gives 5.
        {"step kinds kept", "5\n1 5 2 9 3\n2\n2 10\n3 7\n", "3\n3\n"},
        {"positions outside the sequence are ignored", "3\n1 2 3\n4\n0 5\n4 0\n4294967295 9\n2 0\n",
         "3\n3\n3\n2\n"},
        {"no values", "0\n2\n1 5\n0 3\n", "0\n0\n"},
        {"equal neighbours at the start", "4\n1 2 2 1\n1\n4 1\n", "2\n"},
        // 0 3 1 2 5 5 splits as 0 3 1 | 1 2 5 | 5; then 0 3 1 | 1 2 5 6.
        {"equal neighbours at both ends", "6\n3 3 1 2 5 5\n2\n1 0\n6 6\n", "3\n4\n"},
        // 1 2 2 4 5 | 1 2 3 4 5 | 1 2 3 3 5
        {"equal neighbours made and removed", "5\n1 2 3 4 5\n3\n3 2\n3 3\n4 3\n", "3\n5\n3\n"},
        {"all equal", "3\n7 7 7\n2\n2 7\n2 8\n", "1\n3\n"},
        {"two equal values", "2\n4 4\n2\n1 5\n2 5\n", "2\n1\n"},
        {"a missing token ends the run", "3\n1 2 3\n3\n1 5\n2\n", "2\n"},
        {"a non-numeric token ends the run", "3\n1 2 3\n3\n1 5\nx 1\n3 0\n", "2\n"},
        {"missing values: nothing is asked", "4\n1 2\n", ""},
    });
}

// With one value every assignment is still read, and an unreadable one ends the run.
TEST(ridgeline, one_value_reads_every_assignment) {
    harness::check_table(programs, {
        {"assignments read", "1\n5\n3\n1 2\n9 9\n1 0\n", "1\n1\n1\n"},
        {"missing assignment", "1\n5\n2\n1 2\n", "1\n"},
        {"no assignment tokens", "1\n5\n2\n", ""},
        {"huge count, nothing after it", "1 5 1000000000000000000", ""},
        {"non-numeric assignment", "1\n5\n2\nx", ""},
    });
}

TEST(ridgeline_alt, own_rules) {
    harness::check_table("ridgeline-alt", {
        {"negative count writes nothing", "3\n1 2 3\n-4\n1 5\n", ""},
        {"negative length counts as no values", "-2\n1\n4 5\n", "0\n"},
    });
}

// Tries every stretch of the sequence after each assignment.
std::string naive(const std::string& input) {
    std::istringstream in(input);
    std::int64_t n = 0, q = 0;
    in >> n;
    std::vector<std::int64_t> v(static_cast<std::size_t>(n));
    for (auto& x : v) in >> x;
    in >> q;
    std::string out;
    for (std::int64_t i = 0; i < q; ++i) {
        std::int64_t p = 0, x = 0;
        in >> p >> x;
        if (p >= 1 && p <= n) v[static_cast<std::size_t>(p - 1)] = x;
        std::size_t best = 0;
        for (std::size_t a = 0; a < v.size(); ++a) {
            bool falling = false;
            std::size_t b = a;
            while (b + 1 < v.size()) {
                if (v[b] < v[b + 1] && !falling) {
                    ++b;
                } else if (v[b + 1] < v[b]) {
                    falling = true;
                    ++b;
                } else {
                    break;
                }
            }
            best = std::max(best, b - a + 1);
        }
        out += std::to_string(best) + "\n";
    }
    return out;
}

// The recount as it was: walk the whole split after every assignment and keep
// every negated stretch length in an ordered multiset; the smallest answers.
std::string multiset_recount(const std::string& input) {
    std::istringstream in(input);
    std::int64_t n = 0, m = 0;
    in >> n;
    std::vector<std::int64_t> v(static_cast<std::size_t>(std::max<std::int64_t>(n, 0)));
    for (auto& x : v) in >> x;
    in >> m;
    std::string out;
    for (std::int64_t i = 0; i < m; ++i) {
        std::int64_t p = 0, x = 0;
        if (!(in >> p >> x)) break;
        if (p >= 1 && p <= n) v[static_cast<std::size_t>(p - 1)] = x;
        std::multiset<std::int32_t> length{0};
        const std::size_t last = v.empty() ? 0 : v.size() - 1;
        for (std::size_t s = 0; !v.empty();) {
            std::size_t e = s;
            while (e < last && v[e] < v[e + 1]) ++e;
            while (e < last && v[e + 1] < v[e]) ++e;
            length.insert(-static_cast<std::int32_t>(e - s + 1));
            if (e >= last) break;
            s = v[e] == v[e + 1] ? e + 1 : e;
        }
        out += std::to_string(-*length.begin()) + "\n";
    }
    return out;
}

std::int64_t pick_value(harness::rng& g, std::int64_t lo, std::int64_t hi) {
    // Now and then an end of the 64-bit range, to check signed comparison.
    switch (harness::uniform(g, 0, 15)) {
        case 0: return std::numeric_limits<std::int64_t>::min();
        case 1: return std::numeric_limits<std::int64_t>::max();
        default: return harness::uniform(g, lo, hi);
    }
}

// Sequences with distinct neighbours all the way through.
std::string valid_instance(harness::rng& g, std::int64_t n, std::int64_t q) {
    std::vector<std::int64_t> v(static_cast<std::size_t>(n));
    auto fits = [&](std::size_t i, std::int64_t x) {
        return (i == 0 || v[i - 1] != x) && (i + 1 == v.size() || v[i + 1] != x);
    };
    std::string s = std::to_string(n) + "\n";
    for (std::size_t i = 0; i < v.size(); ++i) {
        do v[i] = pick_value(g, -3, 3);
        while (i > 0 && v[i - 1] == v[i]);
        s += std::to_string(v[i]) + " ";
    }
    s += "\n";
    s += std::to_string(q) + "\n";
    for (std::int64_t k = 0; k < q; ++k) {
        const auto i = static_cast<std::size_t>(harness::uniform(g, 0, n - 1));
        std::int64_t x = 0;
        do x = pick_value(g, -3, 3);
        while (!fits(i, x));
        v[i] = x;
        s += std::to_string(i + 1) + " " + std::to_string(x) + "\n";
    }
    return s;
}

// Few distinct values, so that equal neighbours are common, and positions
// that fall outside the sequence now and then (also with no values at all).
std::string tied_instance(harness::rng& g, int size) {
    const std::int64_t n = harness::uniform(g, 0, size), q = harness::uniform(g, 0, 40);
    const std::int64_t top = harness::uniform(g, 1, 3);
    std::string s = std::to_string(n) + "\n";
    for (std::int64_t i = 0; i < n; ++i) s += std::to_string(harness::uniform(g, 0, top)) + " ";
    s += "\n";
    s += std::to_string(q) + "\n";
    for (std::int64_t k = 0; k < q; ++k) {
        std::int64_t p = harness::uniform(g, 0, n + 1);
        if (harness::uniform(g, 0, 20) == 0) p = 4294967295;
        s += std::to_string(p) + " " + std::to_string(harness::uniform(g, 0, top)) + "\n";
    }
    return s;
}

TEST(ridgeline, stress_distinct_neighbours) {
    harness::stress({.seed = 2101, .iterations = 250, .max_size = 40},
                    [](harness::rng& g, int size) { return valid_instance(g, size, harness::uniform(g, 0, 40)); },
                    {harness::program_side("ridgeline"), harness::program_side("ridgeline-alt"),
                     harness::model_side("naive", naive),
                     harness::model_side("multiset recount", multiset_recount)});
}

TEST(ridgeline, stress_equal_neighbours_and_outside_positions) {
    harness::stress({.seed = 2202, .iterations = 250, .max_size = 40}, tied_instance,
                    {harness::program_side("ridgeline"), harness::program_side("ridgeline-alt"),
                     harness::model_side("naive", naive),
                     harness::model_side("multiset recount", multiset_recount)});
}

// Each answer must be out while the program waits for the next assignment:
// the next one is sent only once the answer before it has arrived in full.
TEST(ridgeline, answers_each_assignment_before_the_next) {
    harness::rng g(2303);
    const std::string instance = valid_instance(g, 60, 300);
    // The lines after n, the values and q are the assignments.
    std::size_t opening = 0;
    for (int line = 0; line < 3; ++line) opening = instance.find('\n', opening) + 1;
    std::istringstream assignments(instance.substr(opening)), answers(naive(instance));
    std::vector<harness::exchange> exchanges;
    for (std::string query, answer; std::getline(assignments, query) && std::getline(answers, answer);)
        exchanges.push_back({query + "\n", answer + "\n"});
    ASSERT_EQ(exchanges.size(), 300u);
    for (const char* p : programs) harness::expect_exchanges(p, instance.substr(0, opening), exchanges);
}

}  // namespace
