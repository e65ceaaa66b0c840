// The table over (visited set, last point) for sets small enough to list every
// subset: it gives the largest |sum| D and the lexicographically first order
// from point 0 that reaches it, in a time that depends on n alone.
//
// An order read from point 0 either has sum +D or its reversal does. With
// table(S, e), the largest sum of a path from 0 through exactly the points of
// S ending at e under weights v, a path from c through R back to 0 under the
// reversed weights (-v) has at most table(R + c, c): the same sides walked the
// other way. So a table under v rebuilds, point by point, the first order of
// sum +D under -v: the smallest next point whose best completion still reaches
// D. The table under the weights rebuilds the orders of sum -D; those of sum
// +D are their reversals, or, where the orders of sum -D are too many to list,
// the table under the mirrored weights rebuilds them in the same storage.
// Cost: O(2^n n^2) time, one pass of the table where the best orders are few
// and two where they are many (0.06 s and 0.10 s at 20 points);
// (n - 1) 2^(n - 2) entries of 8 bytes (40 MiB at 20 points) and 2^(n - 1)
// offsets of 4 bytes; exact where every sum of n terms fits in 64 bits
// (sums_fit).
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "point.hpp"
#include "polygon.hpp"

namespace polygon {

// Points the table takes: 40 MiB of entries at 20, four times that at 22.
constexpr std::uint32_t table_points = 20;

// table(S, e) for every S of points 1..n-1 (point p is bit p - 1) and every e
// in S; the entries of one S sit together, ordered by e.
class path_table {
public:
    // The offsets for n points; the entries are written by build, not before.
    explicit path_table(const std::vector<point>& pts) : pts_(pts), n_(static_cast<std::uint32_t>(pts.size())) {
        first_.resize(std::size_t{1} << (n_ - 1));
        std::uint32_t next = 0;
        for (std::uint32_t s = 0; s < first_.size(); ++s) first_[s] = next, next += static_cast<std::uint32_t>(std::popcount(s));
        entry_ = std::make_unique_for_overwrite<std::int64_t[]>(next);
    }

    // Every entry under the weights, or under the mirrored weights; the same
    // storage serves both, one after the other.
    void build(bool mirrored) {
        into_.resize(std::size_t{n_} * n_);
        for (std::uint32_t a = 0; a < n_; ++a)
            for (std::uint32_t b = 0; b < n_; ++b) {
                const std::int64_t t = term(pts_[a], pts_[b]);
                into_[std::size_t{b} * n_ + a] = mirrored ? -t : t;
            }
        for (std::uint32_t s = 1; s < first_.size(); ++s) fill(s);
    }

    // The largest sum of a path from 0 through S ending at e (e in S).
    std::int64_t at(std::uint32_t set, std::uint32_t e) const {
        return entry_[first_[set] + static_cast<std::uint32_t>(std::popcount(set & ((std::uint32_t{1} << (e - 1)) - 1)))];
    }
    // The weight of the side from a to b.
    std::int64_t weight(std::uint32_t a, std::uint32_t b) const { return into_[std::size_t{b} * n_ + a]; }

    // The largest sum over cycles through every point.
    std::int64_t largest_cycle() const {
        const std::uint32_t all = static_cast<std::uint32_t>(first_.size() - 1);
        std::int64_t best = std::numeric_limits<std::int64_t>::min();
        for (std::uint32_t e = 1; e < n_; ++e) best = std::max(best, at(all, e) + weight(e, 0));
        return best;
    }

    // The first `most` orders from 0, in lexicographic order, whose sum under
    // the reversed weights is `target`, the largest such sum; true when they
    // are all there are. Each step keeps only points whose best completion
    // still reaches the target, so no branch is a dead end: O(most n^2).
    bool first_reversed(std::int64_t target, std::size_t most, std::vector<std::vector<std::uint32_t>>& orders) const {
        orders.clear();
        std::vector<std::uint32_t> order{0};
        return extend_reversed(order, static_cast<std::uint32_t>(first_.size() - 1), 0, target, most, orders);
    }

private:
    bool extend_reversed(std::vector<std::uint32_t>& order, std::uint32_t left, std::int64_t sum, std::int64_t target,
                         std::size_t most, std::vector<std::vector<std::uint32_t>>& orders) const {
        if (left == 0) {
            if (orders.size() == most) return false;
            orders.push_back(order);
            return true;
        }
        for (std::uint32_t c = 1; c < n_; ++c) {
            if (!(left >> (c - 1) & 1)) continue;
            const std::int64_t step = sum - weight(order.back(), c);
            if (step + at(left, c) != target) continue;
            order.push_back(c);
            const bool within = extend_reversed(order, left & ~(std::uint32_t{1} << (c - 1)), step, target, most, orders);
            order.pop_back();
            if (!within) return false;
        }
        return true;
    }

    const std::vector<point>& pts_;
    std::uint32_t n_;
    std::vector<std::int64_t> into_;     // column-major: into_[b n + a] is the side a -> b
    std::vector<std::uint32_t> first_;   // the first entry of each set
    std::unique_ptr<std::int64_t[]> entry_;

    // The entries of set s from those of its subsets one smaller. Entry t of
    // set s ends at its t-th point e; the row of s less e holds the other
    // points in the same order, so point u sits at u below t and u - 1 above.
    void fill(std::uint32_t s) {
        std::uint32_t member[table_points];
        std::uint32_t k = 0;
        for (std::uint32_t bits = s; bits != 0; bits &= bits - 1) member[k++] = static_cast<std::uint32_t>(std::countr_zero(bits)) + 1;
        std::int64_t* out = &entry_[first_[s]];
        for (std::uint32_t t = 0; t < k; ++t) {
            const std::uint32_t e = member[t];
            const std::int64_t* into_e = &into_[std::size_t{e} * n_];
            if (k == 1) {
                out[t] = into_e[0];
                continue;
            }
            const std::int64_t* row = &entry_[first_[s & ~(std::uint32_t{1} << (e - 1))]];
            std::int64_t best = std::numeric_limits<std::int64_t>::min();
            for (std::uint32_t u = 0; u < t; ++u) best = std::max(best, row[u] + into_e[member[u]]);
            for (std::uint32_t u = t + 1; u < k; ++u) best = std::max(best, row[u - 1] + into_e[member[u]]);
            out[t] = best;
        }
    }
};

// The largest |sum| and the first order from point 0 that reaches it in
// either direction; for 3 to table_points points whose sums fit in 64 bits.
//
// Reversing an order after its point 0 negates its sum, so the orders of sum
// +D are the reversals of those of sum -D. Where the orders of sum -D are few,
// they are listed from the one table and reversed; only where they are many
// (D = 0 on a line, symmetric sets) is the table built again, mirrored.
inline std::vector<std::uint32_t> best_order_by_table(const std::vector<point>& pts, std::int64_t& best) {
    // Orders of one sum listed before the mirrored table is the cheaper way:
    // each costs O(n^2), the second table O(2^n n^2).
    constexpr std::size_t listed_orders = 64;
    path_table table(pts);
    table.build(false);
    best = table.largest_cycle();
    std::vector<std::vector<std::uint32_t>> against, toward;  // sum -best, +best
    const bool all = table.first_reversed(best, listed_orders, against);
    std::vector<std::uint32_t> first = against.front();
    if (all) {
        for (std::vector<std::uint32_t>& order : against) {
            std::reverse(order.begin() + 1, order.end());
            first = std::min(first, order);
        }
        return first;
    }
    table.build(true);
    table.first_reversed(best, 1, toward);
    return std::min(first, toward.front());
}

}  // namespace polygon
