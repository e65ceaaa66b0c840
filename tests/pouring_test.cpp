#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "harness.hpp"

namespace {

// Both programs answer the same question on the same input.
const char* const programs[] = {"pourer", "pourer-alt"};

TEST(pouring, answers_table) {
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
    });
}

using triple = std::array<std::int64_t, 3>;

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

std::string model(const std::string& input) {
    std::istringstream in(input);
    triple cap{}, start{}, goal{};
    for (auto& x : cap) in >> x;
    for (auto& x : start) in >> x;
    for (auto& x : goal) in >> x;
    std::sort(goal.begin(), goal.end());
    int best = -1;
    for (const auto& [v, d] : distances(cap, start)) {
        triple sorted = v;
        std::sort(sorted.begin(), sorted.end());
        if (sorted == goal && (best < 0 || d < best)) best = d;
    }
    return std::to_string(best) + "\n";
}

// Small capacities mostly; sometimes one large vessel beside two small ones,
// which keeps the reachable states few while the total is large (up to the
// largest allowed, so both the dense and the sparse counts are exercised).
std::string instance(harness::rng& g, int size) {
    using harness::uniform;
    triple cap{}, start{};
    const std::int64_t kind = uniform(g, 0, 9);
    for (std::size_t i = 0; i < 3; ++i) {
        cap[i] = uniform(g, 0, 3 * size);
        start[i] = uniform(g, 0, cap[i]);
    }
    if (kind >= 8) {
        const std::int64_t big = kind == 8 ? uniform(g, 1000, 3000000) : uniform(g, 3000000, 2147483000);
        const auto k = static_cast<std::size_t>(uniform(g, 0, 2));
        cap[k] = big;
        start[k] = uniform(g, big - 40, big);
    }
    triple goal = start;
    const std::int64_t how = uniform(g, 0, 3);
    if (how <= 1) {  // a reachable triple; sometimes the farthest one
        const auto dist = distances(cap, start);
        auto it = dist.begin();
        std::advance(it, uniform(g, 0, static_cast<std::int64_t>(dist.size()) - 1));
        if (how == 1)
            it = std::max_element(dist.begin(), dist.end(),
                                  [](const auto& x, const auto& y) { return x.second < y.second; });
        goal = it->first;
    } else if (how == 2) {  // same total, often unreachable
        const std::int64_t total = goal[0] + goal[1] + goal[2];
        goal[0] = uniform(g, 0, total);
        goal[1] = uniform(g, 0, total - goal[0]);
        goal[2] = total - goal[0] - goal[1];
    } else {
        for (auto& x : goal) x = uniform(g, 0, 3 * size);
    }
    std::shuffle(goal.begin(), goal.end(), g);
    std::ostringstream out;
    out << cap[0] << ' ' << cap[1] << ' ' << cap[2] << '\n'
        << start[0] << ' ' << start[1] << ' ' << start[2] << '\n'
        << goal[0] << ' ' << goal[1] << ' ' << goal[2] << '\n';
    return out.str();
}

TEST(pouring, stress_against_plain_search) {
    harness::stress({.seed = 310, .iterations = 300, .max_size = 10}, instance,
                    {harness::program_side("pourer"), harness::program_side("pourer-alt"),
                     harness::model_side("plain search", model)});
}

}  // namespace

// A starting amount above its capacity leaves a negative free space, which is
// not 0: pours into that vessel still happen and, by the signed comparison, fill
// it to capacity while the source keeps its amount minus the negative space.
// From (4, 0, 0) with capacities 1 2 2, pouring 2 into 1 gives (1, 3, 0); no
// pour that skips vessel 1 can ever make an amount of 3.
TEST(pourer, amount_above_capacity) {
    harness::check_table("pourer", {
        {"pour into an overfull vessel", "1 2 2\n4 0 0\n1 3 0\n", "1\n"},
        {"the overfull vessel pours out normally", "1 2 2\n4 0 0\n2 2 0\n", "1\n"},
    });
}
