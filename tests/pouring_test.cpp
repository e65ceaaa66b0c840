// Tests of pourer and pourer-alt, run as child processes: a table of cases
// both must answer alike, the rules each applies to input outside the
// guarantees, and seeded stress tests and an exhaustive sweep over small vessels
// against three models written here: a plain search over exact amounts, the
// triple search (every triple in an ordered map, signed 32-bit) and the code
// search (a count per post-pour code in an ordered map, unsigned 32-bit).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <iterator>
#include <map>
#include <numeric>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "harness.hpp"

namespace {

// Both programs answer the same question on the same input.
const char* const programs[] = {"pourer", "pourer-alt"};

TEST(pourer, answers_table) {
    harness::check_table(programs, {
        {"8 5 3 halves", "8 5 3\n8 0 0\n4 4 0\n", "7\n"},
        {"targets in another vessel order", "8 5 3\n8 0 0\n0 4 4\n", "7\n"},
        {"same vessels numbered the other way", "3 5 8\n0 0 8\n4 0 4\n", "7\n"},
        {"two pours into vessel 2", "6 8 6\n2 2 2\n0 6 0\n", "2\n"},
        {"start already an assignment", "5 0 5\n5 0 0\n0 0 5\n", "0\n"},
        {"one pour", "2 2 2\n1 1 1\n2 1 0\n", "1\n"},
        {"target total differs", "2 2 2\n1 1 1\n0 0 2\n", "-1\n"},
        {"all full: nothing can move", "3 4 5\n3 4 5\n2 5 5\n", "-1\n"},
        {"all full, targets permuted", "3 4 5\n3 4 5\n5 3 4\n", "0\n"},
        {"capacity 0 never receives", "0 2 3\n0 2 1\n1 1 1\n", "-1\n"},
        {"capacity 0 vessel, one pour", "0 2 3\n0 2 1\n3 0 0\n", "1\n"},
        {"all amounts 0, target not", "0 0 0\n0 0 0\n1 0 0\n", "-1\n"},
        {"all amounts 0 in real vessels", "5 5 5\n0 0 0\n0 0 1\n", "-1\n"},
        {"all amounts 0, target 0", "5 5 5\n0 0 0\n0 0 0\n", "0\n"},
        {"same total, unreachable", "1000000 999999 2000000\n1000000 0 0\n500000 500000 0\n", "-1\n"},
        {"large capacities, one pour", "1000000 999999 2000000\n1000000 0 0\n999999 0 1\n", "1\n"},
        // Capacities and amounts all even: every amount reached is even.
        {"even vessels, two pours", "8 6 4\n8 0 0\n2 2 4\n", "2\n"},
        {"even vessels, odd targets of the same total", "6 4 2\n6 0 0\n3 3 0\n", "-1\n"},
        // Totals far beyond any dense table, with only a handful of states.
        {"huge total, two pours", "2147483647 1 1\n2147483647 0 0\n2147483645 1 1\n", "2\n"},
        {"huge total, unreachable", "1073741823 1073741823 1\n1073741823 1073741823 0\n1073741822 1073741822 2\n", "-1\n"},
        {"total above 2^31, one pour", "1073741823 1073741823 1073741824\n1073741823 1073741823 1073741823\n1073741824 1073741822 1073741823\n", "1\n"},
        {"total above 2^31, unreachable", "1073741823 1073741823 1073741824\n1073741823 1073741823 1073741823\n1073741822 1073741822 1073741825\n", "-1\n"},
        // 13 times this total wraps past 2^32: counts must still be kept.
        {"total 330382100", "330382100 1 4\n330382100 0 0\n330382097 1 2\n", "4\n"},
        // Reading stops at the bad token; the last target stays 0.
        {"unreadable target token", "8 5 3\n8 0 0\n4 x 4\n", "-1\n"},
        {"input ends early, missing targets 0", "8 5 3\n0 0 0\n", "0\n"},
        // Input that once ran without end; the rules are in the README.
        {"start is the targets, negative capacity", "-1 0 1", "0\n"},
        {"targets of another total, vast vessels", "2147483647 2147483647 1 2147483647 0 0 0 0 0", "-1\n"},
        {"negative capacity and amounts", "0 1 -1 1 0 -1 0 0 1", "-1\n"},
        {"negative amount, targets of another total", "2 8 3 6 -1 8 6 9 12", "-1\n"},
        {"negative amounts of the same total", "0 -1 -3\n4 -2 -2\n0 0 0\n", "-1\n"},
        {"negative amount, one pour to valid amounts", "3 5 8\n-1 5 4\n3 1 4\n", "1\n"},
        {"amount above capacity, pours out to valid amounts", "3 4 8\n5 0 0\n1 4 0\n", "1\n"},
    });
}


using triple = std::array<std::int64_t, 3>;

// Writes capacities, start and targets as the programs read them.
std::string format(const triple& cap, const triple& start, const triple& goal) {
    std::ostringstream out;
    out << cap[0] << ' ' << cap[1] << ' ' << cap[2] << '\n'
        << start[0] << ' ' << start[1] << ' ' << start[2] << '\n'
        << goal[0] << ' ' << goal[1] << ' ' << goal[2] << '\n';
    return out.str();
}

// The nine numbers read as the programs read them: a token that fails stops
// the reading and leaves the rest 0.
template <class T>
std::array<T, 9> read_nine(const std::string& input) {
    std::istringstream in(input);
    std::array<T, 9> x{};
    for (T& v : x) in >> v;
    return x;
}

// --- Plain search: exact amounts, valid input only ---------------------------

// One pour from vessel i into vessel j; the same triple when nothing moves.
triple pour(const triple& cap, triple v, std::size_t i, std::size_t j) {
    const std::int64_t m = std::min(v[i], cap[j] - v[j]);
    v[i] -= m;
    v[j] += m;
    return v;
}

// Plain breadth-first search: the least number of pours to every reachable triple.
std::map<triple, int> distances(const triple& cap, const triple& start) {
    std::map<triple, int> dist{{start, 0}};
    std::deque<triple> q{start};
    while (!q.empty()) {
        const triple v = q.front();
        q.pop_front();
        for (std::size_t i = 0; i < 3; ++i)
            for (std::size_t j = 0; j < 3; ++j)
                if (i != j) {
                    const triple w = pour(cap, v, i, j);
                    if (dist.emplace(w, dist[v] + 1).second) q.push_back(w);
                }
    }
    return dist;
}

std::string plain_search(const std::string& input) {
    const auto x = read_nine<std::int64_t>(input);
    triple goal{x[6], x[7], x[8]};
    std::sort(goal.begin(), goal.end());
    int best = -1;
    for (const auto& [v, d] : distances({x[0], x[1], x[2]}, {x[3], x[4], x[5]})) {
        triple sorted = v;
        std::sort(sorted.begin(), sorted.end());
        if (sorted == goal && (best < 0 || d < best)) best = d;
    }
    return std::to_string(best) + "\n";
}

// --- Triple search: every triple in an ordered map, signed 32-bit ------------

using triple32 = std::array<std::int32_t, 3>;

std::int32_t wrapped(std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }

// The search over amount triples run to exhaustion, then the six look-ups.
// With `rules`, as pourer answers input outside the guarantees: a start that is
// the targets answers 0, targets of another total (modulo 2^32) -1, and
// triples with an amount below 0 or above its capacity or the total are passed
// over.
std::string triple_search(const std::string& input, bool rules) {
    const auto x = read_nine<std::int32_t>(input);
    const triple32 n{x[0], x[1], x[2]}, start{x[3], x[4], x[5]};
    const std::int64_t total = std::int64_t{x[3]} + x[4] + x[5];
    const triple32 targets[6] = {{x[6], x[7], x[8]}, {x[6], x[8], x[7]}, {x[7], x[6], x[8]},
                                 {x[7], x[8], x[6]}, {x[8], x[7], x[6]}, {x[8], x[6], x[7]}};
    if (rules) {
        if (std::find(std::begin(targets), std::end(targets), start) != std::end(targets)) return "0\n";
        if (wrapped(std::int64_t{x[6]} + x[7] + x[8]) != wrapped(total)) return "-1\n";
    }
    const auto outside = [&](const triple32& v) {
        for (std::size_t i = 0; i < 3; ++i)
            if (v[i] < 0 || v[i] > n[i] || v[i] > total) return rules;
        return false;
    };
    std::map<triple32, std::int32_t> s{{start, 0}};
    std::deque<triple32> q{start};
    while (!q.empty()) {
        const triple32 v = q.front();
        q.pop_front();
        const std::int32_t d = s[v];
        for (const std::size_t to : {std::size_t{0}, std::size_t{2}, std::size_t{1}})
            for (std::size_t from = 0; from < 3; ++from) {
                const std::int32_t space = wrapped(std::int64_t{n[to]} - v[to]);
                if (from == to || space == 0) continue;
                triple32 w = v;
                if (v[from] < space) {
                    w[to] = wrapped(std::int64_t{v[to]} + v[from]);
                    w[from] = 0;
                } else {
                    w[from] = wrapped(std::int64_t{v[from]} - space);
                    w[to] = n[to];
                }
                if (!outside(w) && s.emplace(w, d + 1).second) q.push_back(w);
            }
    }
    std::int32_t best = 1000000000;
    for (const triple32& t : targets)
        if (const auto it = s.find(t); it != s.end()) best = std::min(best, it->second);
    return best == 1000000000 ? "-1\n" : std::to_string(best) + "\n";
}

// --- Code search: a count per code in an ordered map, unsigned 32-bit --------

using triple_u = std::array<std::uint32_t, 3>;
using code_key = std::pair<std::uint32_t, std::uint32_t>;  // (untouched amount, code)

// The search over post-pour codes that stops at the first match, written from
// its description, with the rules pourer-alt applies to input outside the
// guarantees: targets of another total (modulo 2^32) answer -1, and states with
// an amount above its capacity, or amounts whose sum wraps, are passed over.
std::string code_search(const std::string& input) {
    const auto x = read_nine<std::uint32_t>(input);
    const triple_u n{x[0], x[1], x[2]}, a{x[3], x[4], x[5]};
    triple_u b{x[6], x[7], x[8]};
    std::sort(b.begin(), b.end());
    triple_u sorted_a = a;
    std::sort(sorted_a.begin(), sorted_a.end());
    if (sorted_a == b) return "0\n";
    const std::uint32_t sum = a[0] + a[1] + a[2];
    if (b[0] + b[1] + b[2] != sum) return "-1\n";
    const auto code_after = [&](const triple_u& v, std::uint32_t from, std::uint32_t to) {
        const std::uint32_t third = 3 - from - to;
        const bool full = !(v[from] < n[to] - v[to]);
        const std::uint32_t boundary = full ? to : from;
        return code_key{v[third], (full ? 1u : 0u) + 2 * ((boundary + 2 - third) % 3) + 4 * third};
    };
    const auto amounts = [&](const code_key& k) {
        const std::uint32_t u = k.second / 4, boundary = (u + (k.second / 2) % 2 + 1) % 3;
        triple_u v{};
        v[u] = k.first;
        v[boundary] = k.second % 2 == 1 ? n[boundary] : 0;
        v[3 - u - boundary] = sum - k.first - v[boundary];
        return v;
    };
    const auto fits = [&](const triple_u& v) {
        for (std::size_t i = 0; i < 3; ++i)
            if (v[i] > n[i]) return false;
        return std::uint64_t{v[0]} + v[1] + v[2] == sum;
    };
    const std::uint32_t order[6][2] = {{0, 1}, {0, 2}, {1, 2}, {1, 0}, {2, 0}, {2, 1}};
    std::map<code_key, std::uint32_t> counts;
    std::deque<code_key> q;
    for (const auto& [from, to] : order) {
        const code_key k = code_after(a, from, to);
        if (!fits(amounts(k))) continue;
        counts[k] = 1;
        q.push_back(k);
    }
    while (!q.empty()) {
        const code_key k = q.front();
        q.pop_front();
        triple_u v = amounts(k);
        triple_u sorted = v;
        std::sort(sorted.begin(), sorted.end());
        if (sorted == b) return std::to_string(counts[k]) + "\n";
        for (const auto& [from, to] : order) {
            const code_key next = code_after(v, from, to);
            if (!fits(amounts(next))) continue;
            if (const auto it = counts.find(next); it == counts.end() || it->second > counts[k] + 1) {
                counts[next] = counts[k] + 1;
                q.push_back(next);
            }
        }
    }
    return "-1\n";
}

// --- Inputs ------------------------------------------------------------------

void shuffle3(harness::rng& g, triple& v) {
    for (std::size_t i = 2; i > 0; --i) std::swap(v[i], v[static_cast<std::size_t>(harness::uniform(g, 0, static_cast<std::int64_t>(i)))]);
}

// Targets for a start: a reachable triple (sometimes the farthest), another
// split of the same total (often unreachable), or anything.
triple targets_for(harness::rng& g, const triple& cap, const triple& start, std::int64_t most) {
    using harness::uniform;
    triple goal = start;
    const std::int64_t how = uniform(g, 0, 3);
    if (how <= 1) {
        const auto dist = distances(cap, start);
        auto it = dist.begin();
        std::advance(it, uniform(g, 0, static_cast<std::int64_t>(dist.size()) - 1));
        if (how == 1)
            it = std::max_element(dist.begin(), dist.end(),
                                  [](const auto& x, const auto& y) { return x.second < y.second; });
        goal = it->first;
    } else if (how == 2) {
        const std::int64_t total = goal[0] + goal[1] + goal[2];
        goal[0] = uniform(g, 0, total);
        goal[1] = uniform(g, 0, total - goal[0]);
        goal[2] = total - goal[0] - goal[1];
    } else {
        for (auto& v : goal) v = uniform(g, 0, most);
    }
    shuffle3(g, goal);
    return goal;
}

// Valid input: small capacities mostly; sometimes one large vessel beside two
// small ones, which keeps the reachable states few while the total is large
// (up to the largest allowed, so both the dense and the sparse counts are
// exercised); sometimes a degenerate start (all empty, all full, equal
// capacities).
std::string valid_instance(harness::rng& g, int size) {
    using harness::uniform;
    triple cap{}, start{};
    const std::int64_t kind = uniform(g, 0, 11);
    for (std::size_t i = 0; i < 3; ++i) {
        cap[i] = uniform(g, 0, 3 * size);
        start[i] = uniform(g, 0, cap[i]);
    }
    if (kind >= 8 && kind <= 9) {
        const std::int64_t big = kind == 8 ? uniform(g, 1000, 3000000) : uniform(g, 3000000, 2147483000);
        const auto k = static_cast<std::size_t>(uniform(g, 0, 2));
        cap[k] = big;
        start[k] = uniform(g, big - 40, big);
    } else if (kind == 10) {
        cap[1] = cap[2] = cap[0];
        start = uniform(g, 0, 1) == 0 ? triple{} : cap;
        start[static_cast<std::size_t>(uniform(g, 0, 2))] = uniform(g, 0, cap[0]);
    }
    return format(cap, start, targets_for(g, cap, start, 3 * size));
}

// Input outside the guarantees: amounts above capacity, negative numbers,
// numbers near the ends of the 32-bit ranges (past them, reading stops).
std::int64_t hostile_number(harness::rng& g, int size) {
    using harness::uniform;
    switch (uniform(g, 0, 7)) {
    case 0: return uniform(g, -size, -1);
    case 1: return INT32_MAX - uniform(g, 0, size);
    case 2: return INT32_MIN + uniform(g, 0, size);
    case 3: return UINT32_MAX - uniform(g, 0, size);
    default: return uniform(g, 0, 3 * size);
    }
}

// Valid vessels and amounts, then made hostile: liquid moved from one vessel
// to another, leaving one above capacity and the other perhaps below 0 (the
// total stays, so valid amounts may still be reached); one capacity replaced;
// or every number drawn at random. At most one capacity is hostile: two vast
// vessels would make an instance as large as valid input with such vessels.
std::string hostile_instance(harness::rng& g, int size) {
    using harness::uniform;
    triple cap{}, start{};
    for (std::size_t i = 0; i < 3; ++i) {
        cap[i] = uniform(g, 0, 3 * size);
        start[i] = uniform(g, 0, cap[i]);
    }
    const auto any_vessel = [&] { return static_cast<std::size_t>(uniform(g, 0, 2)); };
    triple goal = targets_for(g, cap, start, 3 * size);
    switch (uniform(g, 0, 3)) {
    case 0: {
        const std::size_t to = any_vessel(), from = (to + static_cast<std::size_t>(uniform(g, 1, 2))) % 3;
        const std::int64_t moved = uniform(g, 0, 1) == 0 ? uniform(g, 1, 2 * size) : uniform(g, 1, INT32_MAX - start[to]);
        start[to] += moved;
        start[from] -= moved;
        break;
    }
    case 1: cap[any_vessel()] = hostile_number(g, size); break;
    case 2:
        for (std::size_t i = 0; i < 3; ++i) start[i] = hostile_number(g, size);
        cap[any_vessel()] = hostile_number(g, size);
        break;
    default:
        for (std::size_t i = 0; i < 3; ++i) start[i] = hostile_number(g, size);
        for (auto& v : goal) v = hostile_number(g, size);
    }
    return format(cap, start, goal);
}

TEST(pourer, stress_valid_input_against_plain_triple_and_code_searches) {
    harness::stress({.seed = 310, .iterations = 300, .max_size = 10}, valid_instance,
                    {harness::program_side("pourer"), harness::program_side("pourer-alt"),
                     harness::model_side("plain search", plain_search),
                     harness::model_side("triple search", [](const std::string& in) { return triple_search(in, false); }),
                     harness::model_side("code search", code_search)});
}

TEST(pourer, stress_outside_guarantees) {
    harness::stress({.seed = 311, .iterations = 600, .max_size = 10}, hostile_instance,
                    {harness::program_side("pourer"),
                     harness::model_side("triple search with rules", [](const std::string& in) { return triple_search(in, true); })});
}

TEST(pourer_alt, stress_outside_guarantees) {
    harness::stress({.seed = 312, .iterations = 600, .max_size = 10}, hostile_instance,
                    {harness::program_side("pourer-alt"), harness::model_side("code search", code_search)});
}

// Capacities and amounts sharing an odd factor, one amount among the three
// largest multiples of it below 2^32: read as unsigned, that vessel is far
// above its capacity and the total wraps past 2^32, to a value that is no
// multiple of the factor. Pours out of the overfull vessel can still leave
// valid amounts, which then share no factor with the capacities. Targets split
// the total within the capacities.
std::string wrapped_total_instance(harness::rng& g, int size) {
    using harness::uniform;
    const std::int64_t factor = 2 * uniform(g, 1, 3) + 1;
    triple cap{}, start{}, goal{};
    for (std::size_t i = 0; i < 3; ++i) {
        cap[i] = factor * uniform(g, 0, 3 * size);
        start[i] = factor * uniform(g, 0, cap[i] / factor);
    }
    start[static_cast<std::size_t>(uniform(g, 0, 2))] = (UINT32_MAX / factor - uniform(g, 0, 2)) * factor;
    const std::int64_t total = (start[0] + start[1] + start[2]) % (std::int64_t{1} << 32);
    goal[0] = uniform(g, 0, std::min(total, cap[0]));
    goal[1] = uniform(g, 0, std::min(total - goal[0], cap[1]));
    goal[2] = total - goal[0] - goal[1];
    shuffle3(g, goal);
    return format(cap, start, goal);
}

TEST(pourer_alt, stress_wrapped_total) {
    harness::stress({.seed = 315, .iterations = 400, .max_size = 10}, wrapped_total_instance,
                    {harness::program_side("pourer-alt"), harness::model_side("code search", code_search)});
}

// Valid vessels of up to a few thousand units with every number then scaled by
// one factor, as large as the guarantees allow: the same states with a total
// far past any dense table, so pourer's sparse counts fill and grow, while
// pourer-alt searches the instance divided by the factor.
std::string scaled_instance(harness::rng& g, int size) {
    using harness::uniform;
    triple cap{}, start{};
    for (std::size_t i = 0; i < 3; ++i) {
        cap[i] = uniform(g, 30 * size, 300 * size);
        start[i] = uniform(g, 0, cap[i]);
    }
    triple goal = targets_for(g, cap, start, 300 * size);
    const std::int64_t factor = INT32_MAX / (2 * *std::max_element(cap.begin(), cap.end()));
    for (triple* t : {&cap, &start, &goal})
        for (auto& v : *t) v *= factor;
    // Sometimes targets of the same total that are no multiples of the factor.
    if (goal[1] > 0 && uniform(g, 0, 3) == 0) {
        ++goal[0];
        --goal[1];
    }
    return format(cap, start, goal);
}

// The plain search on the instance divided by the largest factor common to the
// capacities and starting amounts; every reachable amount is a multiple of it.
std::string plain_search_unscaled(const std::string& input) {
    auto x = read_nine<std::int64_t>(input);
    std::int64_t factor = 0;
    for (std::size_t i = 0; i < 6; ++i) factor = std::gcd(factor, x[i]);
    if (factor == 0) return plain_search(input);
    for (std::size_t i = 6; i < 9; ++i)
        if (x[i] % factor != 0) return "-1\n";
    for (auto& v : x) v /= factor;
    return plain_search(format({x[0], x[1], x[2]}, {x[3], x[4], x[5]}, {x[6], x[7], x[8]}));
}

TEST(pourer, stress_sparse_counts) {
    harness::stress({.seed = 313, .iterations = 60, .max_size = 10}, scaled_instance,
                    {harness::program_side("pourer"), harness::program_side("pourer-alt"),
                     harness::model_side("plain search, unscaled", plain_search_unscaled),
                     harness::model_side("code search", code_search)});
}

// One vessel of a third of a billion units or more beside two of up to a few
// tens of thousands, mostly with no factor common to all: the states are many
// and spread over the vast vessel's amounts, past any flat table of codes, so
// the tables kept only where a code is reached fill and grow.
std::string vast_vessel_instance(harness::rng& g, int size) {
    using harness::uniform;
    triple cap{}, start{};
    const std::int64_t small = 2000 * size;
    for (std::size_t i = 0; i < 3; ++i) {
        cap[i] = uniform(g, 1, small);
        start[i] = uniform(g, 0, cap[i]);
    }
    const auto k = static_cast<std::size_t>(uniform(g, 0, 2));
    cap[k] = uniform(g, 300000000, INT32_MAX - small);
    start[k] = uniform(g, cap[k] - 2 * small, cap[k]);
    return format(cap, start, targets_for(g, cap, start, small));
}

TEST(pourer, stress_one_vast_vessel) {
    harness::stress({.seed = 314, .iterations = 30, .max_size = 10}, vast_vessel_instance,
                    {harness::program_side("pourer"), harness::program_side("pourer-alt"),
                     harness::model_side("code search", code_search)});
}

// Every capacity 0 to 3 and every start up to one above capacity, with the
// farthest reachable triple as target. On such input (no negative number, small
// totals) pourer's rules pass nothing over, so it answers as the triple search
// without them; pourer-alt passes over the states above capacity. One shard per
// program and capacities of vessels 2 and 3, so the shards run side by side.
struct sweep_shard {
    const char* program;
    std::string (*model)(const std::string& input);
    std::int64_t second_capacity, third_capacity;
};

void PrintTo(const sweep_shard& shard, std::ostream* out) {
    *out << shard.program << ", vessels 2 and 3 of capacities " << shard.second_capacity << " and "
         << shard.third_capacity;
}

class sweep_small_vessels : public testing::TestWithParam<sweep_shard> {};

TEST_P(sweep_small_vessels, agrees_with_model) {
    const sweep_shard& shard = GetParam();
    std::vector<harness::io_case> cases;
    for (std::int64_t first_capacity = 0; first_capacity < 4; ++first_capacity) {
        const triple cap{first_capacity, shard.second_capacity, shard.third_capacity};
        for (std::int64_t s0 = 0; s0 <= cap[0] + 1; ++s0)
            for (std::int64_t s1 = 0; s1 <= cap[1] + 1; ++s1)
                for (std::int64_t s2 = 0; s2 <= cap[2] + 1; ++s2) {
                    const triple start{s0, s1, s2};
                    const auto dist = distances(cap, start);
                    const auto far = std::max_element(dist.begin(), dist.end(), [](const auto& x, const auto& y) {
                        return x.second < y.second;
                    });
                    const std::string input = format(cap, start, far->first);
                    cases.push_back({input, input, shard.model(input)});
                }
    }
    harness::check_table(shard.program, cases);
}

std::string triple_search_with_rules(const std::string& input) { return triple_search(input, true); }

std::vector<sweep_shard> sweep_shards() {
    std::vector<sweep_shard> shards;
    for (std::int64_t c2 = 0; c2 < 4; ++c2)
        for (std::int64_t c3 = 0; c3 < 4; ++c3) {
            shards.push_back({"pourer", triple_search_with_rules, c2, c3});
            shards.push_back({"pourer-alt", code_search, c2, c3});
        }
    return shards;
}

INSTANTIATE_TEST_SUITE_P(pourer, sweep_small_vessels, testing::ValuesIn(sweep_shards()),
                         [](const testing::TestParamInfo<sweep_shard>& shard_info) {
                             std::string name = shard_info.param.program;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name + "_vessel_2_capacity_" + std::to_string(shard_info.param.second_capacity) +
                                    "_vessel_3_capacity_" + std::to_string(shard_info.param.third_capacity);
                         });

}  // namespace

// A starting amount above its capacity leaves a negative free space, which is
// not 0: pours into that vessel still happen and, by the signed comparison, fill
// it to capacity while the source keeps its amount minus the negative space.
// From (4, 0, 0) with capacities 1 5 2, pouring 2 into 1 gives (1, 3, 0). A
// triple left with an amount above its capacity is passed over: with
// capacities 1 2 2 every pour from (4, 0, 0) leaves one, so nothing is reached.
TEST(pourer, amount_above_capacity) {
    harness::check_table("pourer", {
        {"pour into an overfull vessel", "1 5 2\n4 0 0\n1 3 0\n", "1\n"},
        {"the overfull vessel pours out normally", "3 2 2\n4 0 0\n2 2 0\n", "1\n"},
        {"a pour that leaves the excess elsewhere", "1 2 2\n4 0 0\n1 3 0\n", "-1\n"},
        {"every pour leaves an amount above capacity", "1 2 2\n4 0 0\n1 2 1\n", "-1\n"},
    });
}

// In 32-bit unsigned arithmetic the free space of an overfull vessel wraps to a
// large value, so a pour into it empties the source. From (4, 0, 0) with
// capacities 1 5 2, (1, 3, 0) then takes two pours, through (0, 4, 0). States
// with an amount above its capacity are passed over, as by pourer.
TEST(pourer_alt, amount_above_capacity) {
    harness::check_table("pourer-alt", {
        {"the target two pours away", "1 5 2\n4 0 0\n1 3 0\n", "2\n"},
        {"every pour leaves an amount above capacity", "1 2 2\n4 0 0\n2 2 0\n", "-1\n"},
        {"a pour out of the overfull vessel", "3 4 8\n5 0 0\n1 4 0\n", "1\n"},
        {"searching on from valid amounts", "3 5 8\n5 0 0\n0 2 3\n", "2\n"},
        // The total wraps to 5. Vessel 2 holds 3 above its capacity 0, so its free
        // space wraps to 2^32 - 3, which vessel 1 exceeds: pouring 1 into 2
        // leaves vessel 2 at its capacity and vessel 1 at 5 - 0 - 3 = 2.
        {"the total wraps, one pour to valid amounts", "3 0 3\n-1 3 3\n2 0 3\n", "1\n"},
    });
}
