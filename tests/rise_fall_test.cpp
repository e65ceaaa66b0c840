// Tests of the rise-and-fall programs ridgeline and ridgeline-alt: the
// position set, the one-pass longest stretch, and both programs against each
// other and against models that recount or repair the split.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../rise_fall/longest_stretch.hpp"
#include "../rise_fall/position_set.hpp"
#include "harness.hpp"

namespace {

using rise_fall::position_set;

// Random insertions and erasures against an ordered set, on sizes around the
// word and level boundaries; every query is checked after every change.
TEST(ridgeline_position_set, agrees_with_an_ordered_set) {
    harness::rng g(2505);
    for (const std::size_t size : {1u, 2u, 63u, 64u, 65u, 4095u, 4096u, 4097u, 300000u}) {
        SCOPED_TRACE(size);
        position_set set(size);
        std::set<std::int64_t> model;
        const auto top = static_cast<std::int64_t>(size) - 1;
        for (int step = 0; step < 3000; ++step) {
            // Mostly near a few hot spots, so that members are both dense and far apart.
            const std::int64_t i = harness::uniform(g, 0, 3) == 0 ? harness::uniform(g, 0, top)
                                                                  : std::min(top, harness::uniform(g, 0, 40) * (top / 40 + 1));
            const auto u = static_cast<std::uint32_t>(i);
            if (harness::uniform(g, 0, 2) == 0) {
                set.erase(u);
                model.erase(i);
            } else {
                set.insert(u);
                model.insert(i);
            }
            const std::int64_t probe = harness::uniform(g, 0, top);
            const auto above = model.upper_bound(probe), from = model.lower_bound(probe);
            ASSERT_EQ(set.contains(static_cast<std::uint32_t>(probe)), model.count(probe) == 1);
            ASSERT_EQ(set.prev(probe), above == model.begin() ? position_set::none : *std::prev(above));
            ASSERT_EQ(set.next(probe), from == model.end() ? position_set::none : *from);
            ASSERT_EQ(set.last(), model.empty() ? position_set::none : *model.rbegin());
        }
    }
}

// The segment walk: from each stretch's start, climb while the values rise,
// descend while they fall, and start the next stretch at the valley (or past
// an equal step); the longest stretch met is the answer (n >= 2).
std::uint64_t segment_walk(const std::vector<std::int64_t>& v) {
    const std::size_t last = v.size() - 1;
    std::size_t longest = 0;
    for (std::size_t s = 0;;) {
        std::size_t e = s;
        while (e < last && v[e] < v[e + 1]) ++e;
        while (e < last && v[e + 1] < v[e]) ++e;
        longest = std::max(longest, e - s + 1);
        if (e >= last) return longest;
        s = v[e] == v[e + 1] ? e + 1 : e;
    }
}

// Values along a list of steps: 'u' rises, 'd' falls, '=' stays.
std::vector<std::int64_t> along(const std::string& steps) {
    std::vector<std::int64_t> v{0};
    for (const char c : steps) v.push_back(v.back() + (c == 'u' ? 1 : c == 'd' ? -1 : 0));
    return v;
}

// Both builds of the pass against the segment walk.
void expect_longest(const std::vector<std::int64_t>& v, const std::string& what) {
    SCOPED_TRACE(what);
    const std::uint64_t expected = segment_walk(v);
    EXPECT_EQ(rise_fall::longest_stretch_plain(v), expected);
    if (wide::available()) {
        EXPECT_EQ(rise_fall::longest_stretch_wide(v), expected);
    }
}

std::string repeat(const std::string& piece, std::size_t times) {
    std::string s;
    for (std::size_t i = 0; i < times; ++i) s += piece;
    return s;
}

// Every run length at every offset: a run of r set bits holds a run of t
// exactly when r >= t.
TEST(ridgeline_alt_pass, runs_of_set_bits) {
    for (unsigned r = 1; r <= 63; ++r)
        for (unsigned at = 0; at + r <= 64; at += 7) {
            const std::uint64_t ones = (r == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << r) - 1) << at;
            const std::uint64_t z = ones | (at >= 2 ? 1u : 0u);  // and a lone bit that must not join in
            for (unsigned t = 1; t <= 63; ++t) ASSERT_EQ(rise_fall::has_run(z, t), r >= t) << "run " << r << " at " << at << ", t " << t;
        }
}

// Steps are taken 64 to a word: marks on either side of a word boundary,
// stretches across several words, and gaps in a word just long enough to
// beat the longest so far.
TEST(ridgeline_alt_pass, step_patterns_at_word_boundaries) {
    struct pattern {
        const char* name;
        std::string steps;
    };
    std::vector<pattern> patterns = {
        {"one rise", "u"}, {"one fall", "d"}, {"one equal step", "="},
        {"zigzag", repeat("ud", 100)}, {"falling zigzag", repeat("du", 100)},
        {"all equal", repeat("=", 130)},
        {"a long tail after short stretches", repeat("ud", 40) + repeat("u", 70) + repeat("d", 70)},
        {"a long stretch first", repeat("u", 90) + repeat("d", 50) + repeat("ud", 60)},
        {"stretch of 64 inside zigzag", repeat("ud", 20) + repeat("u", 40) + repeat("d", 23) + repeat("ud", 30)},
        {"equal steps between long stretches", repeat("u", 30) + "=" + repeat("d", 70) + "=" + repeat("u", 65)},
        {"equal steps in zigzag", repeat("ud=", 70)},
        {"valleys only", repeat("duu", 60)},
        // Inside a word, a gap that beats the longest so far by one value
        // (in the first word every mark is visited anyway).
        {"one stretch a value longer", repeat("ud", 5) + "uud" + repeat("ud", 5)},
        {"one stretch a value longer, second word", repeat("ud", 40) + "uud" + repeat("ud", 10)},
    };
    // A valley or an equal step on each side of the first word boundary, with
    // a stretch of 3 before it so that the next one must beat it.
    for (std::size_t at = 58; at <= 70; ++at) {
        patterns.push_back({"valley near the boundary", "udud" + repeat("u", at - 4) + repeat("d", 3) + repeat("u", 66)});
        patterns.push_back({"equal step near the boundary", "udud" + repeat("u", at - 4) + "=" + repeat("d", 66)});
    }
    for (const std::size_t n : {63u, 64u, 65u, 66u, 127u, 128u, 129u, 130u, 192u, 193u, 257u})
        for (const std::string& kinds : {std::string("u"), std::string("d"), std::string("ud"), std::string("uud")})
            patterns.push_back({"sized", repeat(kinds, n).substr(0, n - 1)});
    for (const pattern& p : patterns) expect_longest(along(p.steps), std::string(p.name) + ": " + p.steps);

    // Signed comparison at the ends of the range: the smallest value is below
    // every other, the largest above every other.
    const std::int64_t lo = std::numeric_limits<std::int64_t>::min(), hi = std::numeric_limits<std::int64_t>::max();
    expect_longest({lo, hi, lo, hi}, "extremes alternate");
    expect_longest({lo, 0, hi, -1, lo}, "rise and fall through 0");
    expect_longest({hi, hi, lo, lo}, "equal extremes");
}

// Runs of one step kind, short or long, so that words hold many marks, few
// or none; values now and then at the ends of the 64-bit range.
std::vector<std::int64_t> random_runs(harness::rng& g, std::size_t n) {
    std::vector<std::int64_t> v;
    v.push_back(harness::uniform(g, -5, 5));
    const bool extremes = harness::uniform(g, 0, 3) == 0;
    while (v.size() < n) {
        const std::int64_t kind = harness::uniform(g, 0, 6);  // 0..2 rise, 3..5 fall, 6 equal
        const std::int64_t run = harness::uniform(g, 0, 3) == 0 ? harness::uniform(g, 1, 150) : harness::uniform(g, 1, 3);
        for (std::int64_t i = 0; i < run && v.size() < n; ++i) {
            const std::int64_t step = harness::uniform(g, 1, 3);
            v.push_back(kind < 3 ? v.back() + step : kind < 6 ? v.back() - step : v.back());
        }
    }
    if (extremes)
        for (auto& x : v) {
            if (harness::uniform(g, 0, 9) == 0) x = harness::uniform(g, 0, 1) == 0 ? std::numeric_limits<std::int64_t>::min()
                                                                                    : std::numeric_limits<std::int64_t>::max();
        }
    return v;
}

TEST(ridgeline_alt_pass, random_runs_agree_with_the_segment_walk) {
    harness::rng g(2606);
    for (int trial = 0; trial < 3000; ++trial) {
        const auto n = static_cast<std::size_t>(harness::uniform(g, 2, trial < 1500 ? 140 : 1500));
        const std::vector<std::int64_t> v = random_runs(g, n);
        const std::uint64_t expected = segment_walk(v);
        ASSERT_EQ(rise_fall::longest_stretch_plain(v), expected) << "n = " << n << ", trial " << trial;
        if (wide::available()) {
            ASSERT_EQ(rise_fall::longest_stretch_wide(v), expected) << "n = " << n << ", trial " << trial;
        }
    }
}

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
        // Only as many assignments as the count says are read and answered.
        {"assignments past the count", "5\n1 3 2 4 5\n1\n3 6\n1 7\n5 0\n", "4\n"},
        {"no values, assignments past the count", "0 1 1 1 1 1\n", "0\n"},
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
        {"assignments past the count", "1 5 1 1 2 1 3", "1\n"},
    });
}

// ridgeline reads the length, the count and the positions as 32-bit
// unsigned, ridgeline-alt as 64-bit signed.
TEST(ridgeline, own_rules) {
    harness::check_table("ridgeline", {
        {"a position past 32 bits ends the run", "2 1 2 3 1 5 4294967297 1 2 3", "2\n"},
        {"negative length wraps to a huge one", "-2\n1\n4 5\n", ""},
    });
}

TEST(ridgeline_alt, own_rules) {
    harness::check_table("ridgeline-alt", {
        {"negative count writes nothing", "3\n1 2 3\n-4\n1 5\n", ""},
        {"negative length counts as no values", "-2\n1\n4 5\n", "0\n"},
        {"a position past 32 bits is outside the sequence", "2 1 2 3 1 5 4294967297 1 2 3", "2\n2\n2\n"},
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

// The ordered-multiset recount: walk the whole split after every assignment
// and keep every negated stretch length in an ordered multiset; the smallest
// answers.
std::string ordered_multiset_recount(const std::string& input) {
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

// The local repair with two ordered sets, for sequences whose neighbours stay
// distinct: the segments by start and by (length descending, start). An
// assignment that turns a neighbouring step removes the segment holding the
// position and each neighbour whose shared valley may move, then splits their
// stretch again by walking the values.
std::string local_repair(const std::string& input) {
    std::istringstream in(input);
    std::uint32_t n = 0, q = 0;
    in >> n;
    std::vector<std::int64_t> v(n);
    for (auto& x : v) in >> x;
    in >> q;
    using seg = std::array<std::uint32_t, 3>;  // start, peak, end
    std::map<std::uint32_t, seg> by_start;
    std::set<std::pair<std::int64_t, std::uint32_t>> by_length;  // (-length, start)
    auto key = [](const seg& s) { return std::pair{-std::int64_t{s[2] - s[0] + 1}, s[0]}; };
    auto split = [&](std::uint32_t a, std::uint32_t last) {
        for (;;) {
            std::uint32_t k = a, j;
            while (k < last && v[k] < v[k + 1]) ++k;
            for (j = k; j < last && v[j + 1] < v[j];) ++j;
            by_start[a] = {a, k, j};
            by_length.insert(key({a, k, j}));
            if (j >= last) return;
            a = j;
        }
    };
    if (n > 1) split(0, n - 1);
    std::string out;
    for (std::uint32_t i = 0; i < q; ++i) {
        std::uint32_t p = 0;
        std::int64_t x = 0;
        in >> p >> x;
        const std::uint32_t pos = p - 1;
        const bool left = pos > 0 && (v[pos - 1] < v[pos]) != (v[pos - 1] < x);
        const bool right = pos + 1 < n && (v[pos] < v[pos + 1]) != (x < v[pos + 1]);
        if (n > 2 && (left || right)) {
            const auto it = std::prev(by_start.upper_bound(pos));
            std::vector<seg> old{it->second};
            if (it != by_start.begin() && (it->first == pos || (it->first + 1 == pos && left)))
                old.insert(old.begin(), std::prev(it)->second);
            if (std::next(it) != by_start.end() && it->second[2] == pos + 1 && right)
                old.push_back(std::next(it)->second);
            for (const seg& s : old) {
                by_start.erase(s[0]);
                by_length.erase(key(s));
            }
            v[pos] = x;
            split(old.front()[0], old.back()[2]);
        }
        v[pos] = x;
        out += std::to_string(by_length.empty() ? 1 : -by_length.begin()->first) + "\n";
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
                     harness::model_side("ordered-multiset recount", ordered_multiset_recount),
                     harness::model_side("local repair with ordered sets", local_repair)});
}

// Long sequences with long runs, so that segments are few and far apart, and
// assignments that break and mend them.
std::string long_run_instance(harness::rng& g, int size) {
    const std::int64_t n = 1000 * size, q = 300;
    std::vector<std::int64_t> v(static_cast<std::size_t>(n));
    std::int64_t dir = 1;
    for (std::size_t i = 1; i < v.size(); ++i) {
        if (harness::uniform(g, 0, 2000) == 0) dir = -dir;
        v[i] = v[i - 1] + dir * harness::uniform(g, 1, 3);
    }
    std::string s = std::to_string(n) + "\n";
    for (std::int64_t x : v) s += std::to_string(x) + " ";
    s += '\n';
    s += std::to_string(q) + "\n";
    for (std::int64_t k = 0; k < q; ++k) {
        const auto i = static_cast<std::size_t>(harness::uniform(g, 1, n - 2));
        // Above or below both neighbours breaks a run; between them mends it.
        const std::int64_t lo = std::min(v[i - 1], v[i + 1]), hi = std::max(v[i - 1], v[i + 1]);
        const std::int64_t choice = harness::uniform(g, 0, 2);
        v[i] = choice == 0 ? hi + 1 : choice == 1 ? lo - 1 : (hi - lo > 1 ? lo + 1 : v[i]);
        s += std::to_string(i + 1) + " " + std::to_string(v[i]) + "\n";
    }
    return s;
}

TEST(ridgeline, stress_long_sequences_few_segments) {
    harness::stress({.seed = 2404, .iterations = 12, .max_size = 12}, long_run_instance,
                    {harness::program_side("ridgeline"), harness::program_side("ridgeline-alt"),
                     harness::model_side("local repair with ordered sets", local_repair)});
}

// Every sequence of up to five values from 0..3 with distinct neighbours, and
// from each one every assignment that keeps them distinct, each undone again
// at once: every single repair from every such start.
TEST(ridgeline, every_assignment_on_short_sequences) {
    std::vector<harness::io_case> cases;
    for (std::size_t n = 1; n <= 5; ++n) {
        std::vector<std::int64_t> v(n, 0);
        for (std::size_t code = 0; code < (std::size_t{1} << (2 * n)); ++code) {
            for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<std::int64_t>(code >> (2 * i) & 3);
            bool distinct = true;
            for (std::size_t i = 1; i < n; ++i) distinct = distinct && v[i - 1] != v[i];
            if (!distinct) continue;
            std::string values, assignments;
            std::size_t q = 0;
            for (std::size_t i = 0; i < n; ++i) {
                values += std::to_string(v[i]) + " ";
                for (std::int64_t x = 0; x < 4; ++x) {
                    if (x == v[i] || (i > 0 && v[i - 1] == x) || (i + 1 < n && v[i + 1] == x)) continue;
                    assignments += std::to_string(i + 1) + " " + std::to_string(x) + "\n";
                    assignments += std::to_string(i + 1) + " " + std::to_string(v[i]) + "\n";
                    q += 2;
                }
            }
            const std::string input = std::to_string(n) + "\n" + values + "\n" + std::to_string(q) + "\n" + assignments;
            cases.emplace_back(values, input, local_repair(input));
        }
    }
    ASSERT_EQ(cases.size(), 4u + 12u + 36u + 108u + 324u);
    harness::check_table(programs, cases);
}

TEST(ridgeline, stress_equal_neighbours_and_outside_positions) {
    harness::stress({.seed = 2202, .iterations = 250, .max_size = 40}, tied_instance,
                    {harness::program_side("ridgeline"), harness::program_side("ridgeline-alt"),
                     harness::model_side("naive", naive),
                     harness::model_side("ordered-multiset recount", ordered_multiset_recount)});
}

// Sequences of a few words of steps, with runs short and long, and
// assignments anywhere: the programs' answers against the recounting models.
std::string word_sized_instance(harness::rng& g, int size) {
    const std::vector<std::int64_t> v = random_runs(g, static_cast<std::size_t>(harness::uniform(g, 2, 10 * size)));
    const std::int64_t q = harness::uniform(g, 1, 30);
    std::string s = std::to_string(v.size()) + "\n";
    for (const std::int64_t x : v) s += std::to_string(x) + " ";
    s += '\n';
    s += std::to_string(q) + "\n";
    for (std::int64_t k = 0; k < q; ++k) {
        const std::int64_t p = harness::uniform(g, 1, static_cast<std::int64_t>(v.size()));
        s += std::to_string(p) + " " + std::to_string(harness::uniform(g, -200, 200)) + "\n";
    }
    return s;
}

TEST(ridgeline, stress_sequences_of_a_few_words) {
    harness::stress({.seed = 2707, .iterations = 150, .max_size = 40}, word_sized_instance,
                    {harness::program_side("ridgeline-alt"), harness::program_side("ridgeline"),
                     harness::model_side("naive", naive),
                     harness::model_side("ordered-multiset recount", ordered_multiset_recount)});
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
