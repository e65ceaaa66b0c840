// Points grouped by position. Two points at one position are interchangeable in
// an order: area and crossings depend on positions only. An order over
// positions, each met as often as points stand there, stands for the class of
// point orders that only swap such points; the smallest of the class takes at
// each visit the smallest number not yet taken at that position. Tables of the
// largest and smallest sum still to come are indexed by how many points of each
// position are visited, so they shrink with every repeat. The search over
// positions follows, beside its tables.
// Cost: the tables take 2 P prod(c + 1) entries over P positions met c
// times, within the memory budget (past it the search runs without them);
// the search is exponential in the point count.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numeric>
#include <vector>

#include "budget.hpp"
#include "crossing.hpp"
#include "point.hpp"
#include "polygon.hpp"

namespace polygon {

struct position_groups {
    std::vector<point> at;  // distinct positions; at[0] holds point 0
    // Per position its point numbers, ascending; point 0 is left out of
    // position 0's, since every order starts with it.
    std::vector<std::vector<std::uint32_t>> numbers;
    std::vector<std::uint32_t> position_of;  // per point number
    std::vector<std::uint32_t> rank;         // per point number: its place in its position's numbers
};

inline position_groups group_positions(const std::vector<point>& pts) {
    position_groups g;
    std::vector<std::uint32_t> by_xy(pts.size());
    std::iota(by_xy.begin(), by_xy.end(), 0u);
    std::stable_sort(by_xy.begin(), by_xy.end(), [&](std::uint32_t i, std::uint32_t j) { return pts[i] < pts[j]; });
    g.position_of.assign(pts.size(), 0);
    std::vector<std::uint32_t> sorted_id(pts.size());  // per point: its position's place in (x, y) order
    std::uint32_t places = 0;
    for (std::size_t i = 0; i < by_xy.size(); ++i) {
        if (i > 0 && pts[by_xy[i]] != pts[by_xy[i - 1]]) ++places;
        sorted_id[by_xy[i]] = places;
    }
    // Numbered by first appearance in input order, so point 0's comes first.
    std::vector<std::uint32_t> renamed(places + 1, std::numeric_limits<std::uint32_t>::max());
    for (std::uint32_t v = 0; v < pts.size(); ++v) {
        std::uint32_t& p = renamed[sorted_id[v]];
        if (p == std::numeric_limits<std::uint32_t>::max()) {
            p = static_cast<std::uint32_t>(g.at.size());
            g.at.push_back(pts[v]);
            g.numbers.emplace_back();
        }
        g.position_of[v] = p;
    }
    g.rank.assign(pts.size(), 0);
    for (std::uint32_t v = 1; v < pts.size(); ++v) {
        std::vector<std::uint32_t>& list = g.numbers[g.position_of[v]];
        g.rank[v] = static_cast<std::uint32_t>(list.size());
        list.push_back(v);
    }
    return g;
}

// For each state (visits made at each position, last position), the largest
// (`hi`) and smallest (`lo`) sum of the terms still to come, back to position 0
// at the end. A state's index is the sum of its visit counts times the
// positions' strides.
template <class T>
struct count_completions {
    std::uint32_t positions = 0;
    std::vector<std::size_t> stride;
    std::size_t states = 0;
    struct range {
        T hi, lo;
    };
    std::vector<range> sums;  // per state, then per last position

    std::int64_t upper(std::size_t state, std::uint32_t last) const { return sums[state * positions + last].hi; }
    std::int64_t lower(std::size_t state, std::uint32_t last) const { return sums[state * positions + last].lo; }
};

// The number of states, or 0 when the tables would take more than `bytes`.
template <class T>
std::size_t count_states(const position_groups& g, std::uint64_t bytes) {
    std::uint64_t states = 1;
    const std::uint64_t most = bytes / (2 * sizeof(T) * g.at.size());
    for (const auto& list : g.numbers) {
        if (states > most / (list.size() + 1)) return 0;
        states *= list.size() + 1;
    }
    return static_cast<std::size_t>(states);
}

// States are filled from the last down: one more visit raises the index.
template <class T>
count_completions<T> build_count_completions(const position_groups& g, std::size_t states) {
    count_completions<T> c;
    const auto m = c.positions = static_cast<std::uint32_t>(g.at.size());
    c.states = states;
    c.stride.assign(m, 1);
    for (std::uint32_t p = 1; p < m; ++p) c.stride[p] = c.stride[p - 1] * (g.numbers[p - 1].size() + 1);
    std::vector<T> term_of(std::size_t{m} * m);
    for (std::uint32_t a = 0; a < m; ++a)
        for (std::uint32_t b = 0; b < m; ++b) term_of[a * m + b] = static_cast<T>(term(g.at[a], g.at[b]));
    c.sums.assign(states * m, {0, 0});
    std::vector<std::size_t> used(m);
    for (std::uint32_t p = 0; p < m; ++p) used[p] = g.numbers[p].size();
    std::vector<std::uint32_t> open;
    for (std::size_t state = states; state-- > 0;) {
        open.clear();
        for (std::uint32_t p = 0; p < m; ++p)
            if (used[p] < g.numbers[p].size()) open.push_back(p);
        for (std::uint32_t v = 0; v < m; ++v) {
            const T* from = &term_of[v * m];
            T h = from[0], l = from[0];  // all visited: the closing side
            if (!open.empty()) {
                h = std::numeric_limits<T>::min(), l = std::numeric_limits<T>::max();
                for (std::uint32_t u : open) {
                    const auto& next = c.sums[(state + c.stride[u]) * m + u];
                    h = std::max(h, static_cast<T>(from[u] + next.hi));
                    l = std::min(l, static_cast<T>(from[u] + next.lo));
                }
            }
            c.sums[state * m + v] = {h, l};
        }
        // The state before, in mixed radix.
        for (std::uint32_t p = 0; p < m; ++p) {
            if (used[p] > 0) {
                --used[p];
                break;
            }
            used[p] = g.numbers[p].size();
        }
    }
    return c;
}

// The search over positions, for any points: orders from point 0 in
// lexicographic order of the point numbers, each class of orders that only
// swap points at one position met once, by its smallest member. Mirror
// orders whose reversal is smaller are skipped; crossings cut, and so do the
// tables when they fit. Strictly larger areas only replace the best, so the
// first best order met is the smallest.
template <class T>
struct position_search {
    const position_groups& g;
    const count_completions<T>* c;  // none: crossings alone cut
    drawn_path path;                // positions
    std::vector<std::uint32_t> order{0};  // point numbers
    std::vector<std::uint32_t> used = std::vector<std::uint32_t>(g.at.size());  // visits per position, point 0 aside
    std::size_t left = g.position_of.size() - 1;  // points still to visit
    std::vector<std::uint32_t> best_order{};
    std::int64_t best = -1;  // no order qualified yet

    // Of an order starting with point 0 then position p, the second number.
    std::uint32_t second_number(std::uint32_t p) const { return g.numbers[p][0]; }
    // Whether every position still open comes second in an order before
    // `second` does: then the reversal, ending at such a position, is smaller.
    bool reversal_smaller(std::uint32_t second) const {
        bool any = false;
        for (std::uint32_t p = 0; p < g.at.size(); ++p)
            if (used[p] < g.numbers[p].size()) {
                if (second_number(p) >= second) return false;
                any = true;
            }
        return any;
    }

    void extend(std::size_t state, std::int64_t sum) {
        for (std::uint32_t v = 1; v < g.position_of.size(); ++v) {
            const std::uint32_t p = g.position_of[v];
            if (g.rank[v] != used[p]) continue;  // not the smallest number left at its position
            const std::size_t next = c != nullptr ? state + c->stride[p] : 0;
            ++used[p], --left;
            const std::uint32_t second = order.size() > 1 ? order[1] : v;
            const std::int64_t s = sum + term(g.at[path.back()], g.at[p]);
            std::int64_t bound = std::numeric_limits<std::int64_t>::max();
            if (left == 0) bound = std::max(s + term(g.at[p], g.at[0]), -(s + term(g.at[p], g.at[0])));
            else if (c != nullptr) bound = std::max(s + c->upper(next, p), -(s + c->lower(next, p)));
            if (!reversal_smaller(second) && bound > best && !path.crosses(p)) {
                path.push(p), order.push_back(v);
                if (left != 0) {
                    extend(next, s);
                } else if (!path.crosses(0)) {
                    best = bound;  // exact once every point is visited
                    best_order = order;
                }
                path.pop(), order.pop_back();
            }
            --used[p], ++left;
        }
    }
};
// Spelled out for compilers without deduction for aggregates.
template <class T>
position_search(const position_groups&, const count_completions<T>*, drawn_path) -> position_search<T>;

// The search over positions with the count tables of the narrowest entry type
// that holds every sum exactly, or without tables where they do not fit; false
// when the sums might wrap.
inline bool search_positions(const std::vector<point>& pts, std::vector<std::uint32_t>& order) {
    const std::int64_t largest = largest_term(pts);
    if (!sums_fit<std::int64_t>(largest, pts.size())) return false;
    const position_groups g = group_positions(pts);
    const crossing_table table(g.at);
    auto run = [&](const auto* c) {
        position_search s{g, c, drawn_path{table, {0}, pts.size()}};
        s.extend(0, 0);
        order = s.best_order;
    };
    const memory_account account;
    if (const std::size_t states = count_states<std::int32_t>(g, account.left); states > 0 && sums_fit<std::int32_t>(largest, pts.size())) {
        const auto c = build_count_completions<std::int32_t>(g, states);
        run(&c);
    } else if (const std::size_t wide = count_states<std::int64_t>(g, account.left); wide > 0) {
        const auto c = build_count_completions<std::int64_t>(g, wide);
        run(&c);
    } else {
        run(static_cast<const count_completions<std::int64_t>*>(nullptr));
    }
    return true;
}

}  // namespace polygon
