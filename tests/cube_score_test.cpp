// Tests of the cube programs tumbler and tumbler-alt: the four rolls, the
// remainder by a reciprocal, and both programs against each other and a model
// that rolls the cube step by step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "../cube_score/cube_roll.hpp"
#include "../cube_score/remainder.hpp"
#include "harness.hpp"

namespace {

using namespace cube;

const orientation start{0, 1, 2, 3, 4, 5};

TEST(cube_roll, each_roll_moves_positions_as_listed) {
    const orientation o{10, 11, 12, 13, 14, 15};
    EXPECT_EQ(move_north(o), (orientation{11, 15, 12, 13, 10, 14}));
    EXPECT_EQ(move_south(o), (orientation{14, 10, 12, 13, 15, 11}));
    EXPECT_EQ(move_west(o), (orientation{12, 11, 15, 10, 14, 13}));
    EXPECT_EQ(move_east(o), (orientation{13, 11, 10, 15, 14, 12}));
    // Headings 0 north, 1 east, 2 south, 3 west.
    EXPECT_EQ(move_toward(o, 0), move_north(o));
    EXPECT_EQ(move_toward(o, 1), move_east(o));
    EXPECT_EQ(move_toward(o, 2), move_south(o));
    EXPECT_EQ(move_toward(o, 3), move_west(o));
}

// Every orientation a cube can take: 24 rotations, opposite faces staying opposite.
std::set<orientation> reachable() {
    std::set<orientation> seen{start};
    std::vector<orientation> todo{start};
    while (!todo.empty()) {
        orientation o = todo.back();
        todo.pop_back();
        for (const orientation& n : {move_north(o), move_south(o), move_west(o), move_east(o)})
            if (seen.insert(n).second) todo.push_back(n);
    }
    return seen;
}

TEST(cube_roll, rolls_are_rotations_and_undo_each_other) {
    const std::set<orientation> all = reachable();
    EXPECT_EQ(all.size(), 24u);
    for (const orientation& o : all) {
        orientation sorted = o;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, start);
        // Opposite positions 0-5, 1-4, 2-3 hold opposite faces of the start.
        EXPECT_EQ(o[0] + o[5], 5u);
        EXPECT_EQ(o[1] + o[4], 5u);
        EXPECT_EQ(o[2] + o[3], 5u);
        EXPECT_EQ(move_south(move_north(o)), o);
        EXPECT_EQ(move_north(move_south(o)), o);
        EXPECT_EQ(move_east(move_west(o)), o);
        EXPECT_EQ(move_west(move_east(o)), o);
        EXPECT_EQ(move_north(move_north(move_north(move_north(o)))), o);
        EXPECT_EQ(move_west(move_west(move_west(move_west(o)))), o);
    }
}

constexpr std::uint64_t u64_max = std::numeric_limits<std::uint64_t>::max();

// Operands where an estimate of the quotient one too low shows: 0, the ends
// of the first period, the largest multiples of d below 2^64 and their
// neighbours, and the u64_max of the range.
std::vector<std::uint64_t> edge_operands(std::uint64_t d) {
    std::vector<std::uint64_t> x{0, 1, d - 1, d, d + 1, 2 * d - 1, 2 * d, 2 * d + 1, u64_max, u64_max - 1,
                                 std::uint64_t{1} << 63, (std::uint64_t{1} << 63) - 1, (std::uint64_t{1} << 32) - 1};
    // The three largest multiples of d below 2^64 (wrapping, for d above a
    // third of the range, to some other operand, which does no harm).
    for (std::uint64_t k = 1; k <= 3; ++k) {
        const std::uint64_t multiple = (u64_max / d + 1 - k) * d;
        for (const std::uint64_t step : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{2}, d - 1}) {
            x.push_back(multiple + step);      // at or just above it
            x.push_back(multiple - 1 - step);  // just below it
        }
    }
    return x;
}

TEST(cube_remainder, edge_operands_agree_with_the_division) {
    const std::uint64_t divisors[] = {
        1, 2, 3, 7, 10, 96 * 9, 1 << 16,
        (std::uint64_t{1} << 32) - 1, std::uint64_t{1} << 32, (std::uint64_t{1} << 32) + 1,
        96 * ((std::uint64_t{1} << 32) - 1),  // the largest cycle total a period can make
        (std::uint64_t{1} << 63) - 1, std::uint64_t{1} << 63, (std::uint64_t{1} << 63) + 1,
        u64_max / 3, u64_max / 2 + 1, u64_max - 1, u64_max};
    for (const std::uint64_t d : divisors) {
        const cube::remainder_by r(d);
        ASSERT_EQ(r.divisor(), d);
        for (const std::uint64_t x : edge_operands(d)) ASSERT_EQ(r.of(x), x % d) << x << " mod " << d;
    }
}

TEST(cube_remainder, divisor_zero_keeps_every_operand) {
    const cube::remainder_by r(0);
    for (const std::uint64_t x : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{96}, u64_max - 1, u64_max}) EXPECT_EQ(r.of(x), x);
}

// Divisors and operands of every bit length, and operands near multiples.
TEST(cube_remainder, random_operands_agree_with_the_division) {
    harness::rng g(7101);
    for (int trial = 0; trial < 20000; ++trial) {
        const auto bits = static_cast<unsigned>(harness::uniform(g, 1, 64));
        const std::uint64_t d = (g.next() >> (64 - bits)) | (std::uint64_t{1} << (bits - 1));
        const cube::remainder_by r(d);
        for (int i = 0; i < 16; ++i) {
            const auto xbits = static_cast<unsigned>(harness::uniform(g, 1, 64));
            std::uint64_t x = g.next() >> (64 - xbits);
            if (i % 2 == 1) x = x / d * d + static_cast<std::uint64_t>(harness::uniform(g, 0, 2)) - 1;  // near a multiple
            ASSERT_EQ(r.of(x), x % d) << x << " mod " << d;
        }
    }
}

const char* const programs[] = {"tumbler", "tumbler-alt"};

// Both programs give these answers. Totals of the faces 1 2 3 4 5 6 are
// 0, 6, 8, 14, 16, 22, ... (8j and 8j + 6). Faces 10 20 1 3 40 5 turn all four
// ways and repeat after 24 rolls with the totals 0 5 6 26 29 39 42 82 83 88
// 128 138 178 183 186 206 207 217 218 258 261 266 286 296, then +316.
TEST(tumbler, both_programs_table) {
    harness::check_table(programs, {
        {"query 0 with any faces", "9 9 9 9 9 9\n1\n0\n", "Yes\n"},
        {"faces 1..6", "1 2 3 4 5 6\n7\n0 6 14 16 7 10 100\n", "Yes\nYes\nYes\nYes\nNo\nNo\nNo\n"},
        {"faces 1..6, lookups behind the score", "1 2 3 4 5 6\n4\n14 6 7 100\n", "Yes\nYes\nNo\nNo\n"},
        {"decreasing queries", "1 2 3 4 5 6\n8\n100 22 16 15 8 6 1 0\n", "No\nYes\nYes\nNo\nYes\nYes\nNo\nYes\n"},
        {"all faces 4: multiples of 4", "4 4 4 4 4 4\n6\n8 1000 6 4 0 2\n", "Yes\nYes\nNo\nYes\nYes\nNo\n"},
        {"all four headings, period 24", "10 20 1 3 40 5\n13\n0 5 26 27 83 84 261 316 317 321 918 919 990\n",
         "Yes\nYes\nYes\nNo\nYes\nNo\nYes\nYes\nNo\nYes\nYes\nNo\nYes\n"},
        {"K = 0 writes nothing", "1 2 3 4 5 6\n0\n", ""},
        {"K = 0 ignores later tokens", "1 2 3 4 5 6 0 6 7", ""},
        {"queries past K are not answered", "1 2 3 4 5 6\n2\n6 7 14 0\n", "Yes\nNo\n"},
        {"no line structure, no final newline", "1 2 3 4 5 6 2 6 7", "Yes\nNo\n"},
        // One period sums past 2^32: only exact totals keep 4 unreachable.
        {"face values near 2^32", "4294967292 4294967292 4294967292 4294967292 4294967292 4294967292\n7\n"
         "4 4294967292 8589934584 4294967296 21474836460 21474836456 0\n",
         "No\nYes\nYes\nNo\nYes\nNo\nYes\n"},
        {"largest face values", "4294967295 4294967295 4294967295 4294967295 4294967295 4294967295\n5\n"
         "1 4294967295 4294967296 12884901885 12884901886\n",
         "No\nYes\nNo\nYes\nNo\n"},
        // Faces 2 and 3 never reach the bottom; the score stays 0.
        {"only zeros reach the bottom", "0 0 7 7 0 0\n5\n0 7 14 1 18446744073709551615\n", "Yes\nNo\nNo\nNo\nNo\n"},
        {"all faces 0", "0 0 0 0 0 0\n4\n5 0 3 0\n", "No\nYes\nNo\nYes\n"},
        // An unreadable or missing query ends the answers.
        {"non-numeric query", "1 2 3 4 5 6\n3\n6 x 8\n", "Yes\n"},
        {"fewer queries than K", "1 2 3 4 5 6\n3\n6\n", "Yes\n"},
    });
}

// Far above what rolling reaches in time: tumbler-alt steps such queries back
// by whole periods, so both answer at once with bounded memory.
TEST(tumbler, queries_beyond_2_to_32) {
    harness::check_table(programs, {
        {"faces 1..6", "1 2 3 4 5 6\n4\n4294967302 4294967303 18446744073709551614 18446744073709551615\n",
         "Yes\nNo\nYes\nNo\n"},
        {"query read from -1", "1 2 3 4 5 6 1 -1", "No\n"},
        {"all faces 4", "4 4 4 4 4 4\n2\n18446744073709551612 18446744073709551613\n", "Yes\nNo\n"},
        {"period 24", "10 20 1 3 40 5\n2\n4294967611 4294967612\n", "Yes\nNo\n"},
    });
}

// Every roll adds 2, so the scores are exactly the even numbers. The first
// query reaches a million scores, far more than tumbler-alt remembers; the
// rest look many of them up afterwards.
TEST(tumbler, a_million_scores_stay_findable) {
    std::string input = "2 2 2 2 2 2\n3001\n2000000\n", expected = "Yes\n";
    for (std::uint64_t i = 0; i < 3000; ++i) {
        const std::uint64_t x = 1999999 - 611 * i;  // odd step: parities alternate
        input += std::to_string(x);
        input += '\n';
        expected += x % 2 == 0 ? "Yes\n" : "No\n";
    }
    for (const char* p : programs) {
        SCOPED_TRACE(p);
        harness::expect_output(p, input, expected);
    }
}

// Random faces; queries near totals actually reached (found by rolling with
// the shared rolls) and random values up to the largest of them.
std::string random_instance(harness::rng& g, int size) {
    const std::int64_t top = harness::uniform(g, 0, 3) == 0 ? 4294967295 : 12;
    orientation o{};
    for (auto& v : o) {
        if (harness::uniform(g, 0, 2) == 0) v = 0;
        else if (top > 12 && harness::uniform(g, 0, 1) == 0) v = static_cast<std::uint32_t>(top - harness::uniform(g, 0, 7));
        else v = static_cast<std::uint32_t>(harness::uniform(g, 0, top));
    }
    std::string input;
    for (auto v : o) {
        input += std::to_string(v);
        input += ' ';
    }
    std::vector<std::uint64_t> totals{0};
    std::uint32_t h = 0;
    for (int i = 0; i < 30 * size + 100; ++i) {
        totals.push_back(totals.back() + o[5]);
        h = (h + o[5]) & 3u;
        o = move_toward(o, h);
    }
    const int k = static_cast<int>(harness::uniform(g, 1, 2 * size));
    input += '\n';
    input += std::to_string(k);
    input += '\n';
    for (int i = 0; i < k; ++i) {
        std::uint64_t x;
        if (harness::uniform(g, 0, 2) == 0) {
            x = static_cast<std::uint64_t>(harness::uniform(g, 0, static_cast<std::int64_t>(totals.back()) + 3));
        } else {
            x = totals[static_cast<std::size_t>(harness::uniform(g, 0, static_cast<std::int64_t>(totals.size()) - 1))];
            std::int64_t d = harness::uniform(g, -1, 1);
            if (d < 0 && x > 0) --x;
            if (d > 0) ++x;
        }
        input += std::to_string(x);
        input += i + 1 < k ? ' ' : '\n';
    }
    return input;
}

// The step-by-step method, remembering every score: roll until the score
// reaches the query and look the query up. A whole period is at most 96 rolls,
// so that many rolls adding nothing mean the score is stuck.
std::string rolling_model(const std::string& input) {
    std::istringstream in(input);
    orientation o{};
    for (auto& v : o) in >> v;
    std::uint32_t k = 0;
    in >> k;
    std::unordered_set<std::uint64_t> seen{0};
    std::uint64_t total = 0;
    std::uint32_t h = 0, idle = 0;
    std::string out;
    for (std::uint32_t q = 0; q < k; ++q) {
        std::uint64_t x = 0;
        if (!(in >> x)) break;
        while (x > total && idle < 96) {
            const std::uint32_t v = o[5];
            total += v;
            idle = v == 0 ? idle + 1 : 0;
            seen.insert(total);
            h = (h + v) & 3u;
            o = move_toward(o, h);
        }
        out += seen.count(x) != 0 ? "Yes\n" : "No\n";
    }
    return out;
}

TEST(tumbler, period_test_agrees_with_rolling) {
    harness::stress({.seed = 7, .iterations = 300, .max_size = 30}, random_instance,
                    {harness::program_side("tumbler"), harness::program_side("tumbler-alt"),
                     harness::model_side("rolling", rolling_model)});
}

// Small faces and queries up to a few hundred thousand: tumbler-alt remembers
// at most 2^16 scores, so most of these queries are stepped back by whole periods.
std::string far_instance(harness::rng& g, int size) {
    std::string input;
    for (int f = 0; f < 6; ++f) {
        input += std::to_string(harness::uniform(g, f == 5 ? 1 : 0, 3));
        input += ' ';
    }
    const int k = 20 * size;
    input += '\n';
    input += std::to_string(k);
    input += '\n';
    const std::int64_t top = harness::uniform(g, 200000, 400000);
    for (int i = 0; i < k; ++i) {
        input += std::to_string(harness::uniform(g, 0, top));
        input += '\n';
    }
    return input;
}

TEST(tumbler_alt, queries_past_the_remembered_scores) {
    harness::stress({.seed = 71, .iterations = 30, .max_size = 40}, far_instance,
                    {harness::program_side("tumbler-alt"), harness::program_side("tumbler"),
                     harness::model_side("rolling", rolling_model)});
}

// Each answer must be out while the program waits for the next query: the
// next one is sent only once the answer before it has arrived in full.
TEST(tumbler, answers_each_query_before_the_next) {
    const std::string opening = "10 20 1 3 40 5\n300\n";
    harness::rng g(7007);
    std::string queries;
    for (int i = 0; i < 300; ++i) {
        queries += std::to_string(harness::uniform(g, 0, 3000));
        queries += '\n';
    }
    std::istringstream sent(queries), answers(rolling_model(opening + queries));
    std::vector<harness::exchange> exchanges;
    for (std::string query, answer; std::getline(sent, query) && std::getline(answers, answer);)
        exchanges.push_back({query + "\n", answer + "\n"});
    ASSERT_EQ(exchanges.size(), 300u);
    for (const char* p : programs) harness::expect_exchanges(p, opening, exchanges);
}

}  // namespace
