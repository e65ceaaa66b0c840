// A bound on the best completion that sees loops: from the path end e through
// every open point back to 0, the path contracted to one node z (its arcs out
// are e's, its arcs in are 0's). A completion is a cycle through z and the
// open points: an arborescence rooted at z (the cycle less its arc into z)
// plus one arc into z. With any multipliers l, subtract l_i from every arc out
// of i: each node has exactly one arc out in the cycle, so its sum is the sum
// of the l_i plus its reduced sum, and that is at most the largest reduced
// arborescence plus the largest reduced arc into z, chosen apart. So
//     sum of l + best arborescence + best arc into z
// is an upper bound for every l; subgradient steps on l (out-degree less 1)
// only make it smaller. A cover of small loops has no arborescence, so it no
// longer slips through as it does past the assignment. The bound is used on
// its own, never added to another cut, so no arc is counted twice.
// Cost: O(k^3) per step for k open points (the arborescence by contracting
// cycles, O(k^2) per contraction); O(k^2) scratch per contraction level.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace polygon {

template <class W>
class arborescence_bound {
public:
    static constexpr W none = std::numeric_limits<W>::min();

    // Multipliers are kept within `reach` of 0 (n times the largest term), so
    // every sum below stays within a few n^2 times the largest term.
    explicit arborescence_bound(W reach) : reach_(reach) {}

    // Inner-loop steps of every bound so far: v^2 per step and per
    // contraction level, v the nodes at that level.
    std::uint64_t work() const { return work_; }

    // An upper bound of the best completion from `end` through `open` to 0
    // under `weight(a, b)`; lambda (one per point) moves by at most `steps`
    // subgradient steps, and the search stops once the bound is at most `enough`.
    template <class F>
    W bound(F weight, std::uint32_t end, const std::vector<std::uint32_t>& open, std::vector<W>& lambda, W enough,
            std::uint32_t steps) {
        const auto v = static_cast<std::uint32_t>(open.size()) + 1;  // node 0 is z, node i is open[i - 1]
        auto point_of = [&](std::uint32_t i) { return i == 0 ? end : open[i - 1]; };
        W best = std::numeric_limits<W>::max();
        double scale = 1.0;
        std::uint32_t stale = 0;
        for (std::uint32_t step = 0; step <= steps; ++step) {
            arcs_.assign(std::size_t{v} * v, none);
            work_ += std::uint64_t{v} * v;
            W total = 0;
            for (std::uint32_t i = 0; i < v; ++i) {
                const W l = lambda[point_of(i)];
                total += l;
                for (std::uint32_t j = 1; j < v; ++j)
                    if (j != i) arcs_[std::size_t{i} * v + j] = static_cast<W>(weight(point_of(i), open[j - 1])) - l;
            }
            W into_z = none;
            std::uint32_t closer = 1;
            for (std::uint32_t i = 1; i < v; ++i) {
                const W a = static_cast<W>(weight(open[i - 1], 0)) - lambda[open[i - 1]];
                if (a > into_z) into_z = a, closer = i;
            }
            parent_.assign(v, 0);
            total += largest_arborescence(v, arcs_, parent_) + into_z;
            if (total < best) best = total, stale = 0;
            else if (++stale >= patience) scale /= 2, stale = 0;
            if (best <= enough || step == steps) break;
            // Subgradient: 1 less the out-degree of each node.
            degree_.assign(v, 0);
            for (std::uint32_t j = 1; j < v; ++j) ++degree_[parent_[j]];
            ++degree_[closer];
            double norm = 0;
            for (std::uint32_t i = 0; i < v; ++i) norm += static_cast<double>((1 - degree_[i]) * (1 - degree_[i]));
            if (norm == 0) break;  // a cycle through every node: the bound is reached
            const double t = scale * static_cast<double>(total - enough) / norm;
            for (std::uint32_t i = 0; i < v; ++i) {
                W& l = lambda[point_of(i)];
                const double moved = static_cast<double>(l) - t * (1 - degree_[i]);
                const double edge = static_cast<double>(reach_);
                l = static_cast<W>(std::llround(std::clamp(moved, -edge, edge)));
            }
        }
        return best;
    }

private:
    // Steps without a smaller bound before the step length halves: long
    // enough for the multipliers to settle (measured on 40 points in rings:
    // with 3, a root gap of 0.65 % after 200 steps; with 50, 0.016 % after 500).
    static constexpr std::uint32_t patience = 50;

    W reach_;
    std::uint64_t work_ = 0;
    std::vector<W> arcs_;
    std::vector<std::uint32_t> parent_;
    std::vector<std::int32_t> degree_;

    // The largest arborescence rooted at node 0 over v nodes, arcs c[u v + w]
    // (none: no arc); every node other than 0 has an arc from 0. Each node
    // takes its best arc in; loops of those arcs are contracted, an arc into a
    // loop node x counted as its weight less the loop's arc into x, and the
    // result expanded again. parent[x] is the node x's chosen arc comes from.
    W largest_arborescence(std::uint32_t v, const std::vector<W>& c, std::vector<std::uint32_t>& parent) {
        work_ += std::uint64_t{v} * v;
        std::vector<std::uint32_t> pre(v, 0);
        for (std::uint32_t x = 1; x < v; ++x) {
            W top = none;
            for (std::uint32_t u = 0; u < v; ++u)
                if (u != x && c[std::size_t{u} * v + x] > top) top = c[std::size_t{u} * v + x], pre[x] = u;
        }
        // Loops of the pre arcs, each a component number.
        std::vector<std::int32_t> loop(v, -1), seen(v, -1);
        std::int32_t loops = 0;
        for (std::uint32_t x = 1; x < v; ++x) {
            std::uint32_t y = x;
            while (y != 0 && seen[y] < 0 && loop[y] < 0) seen[y] = static_cast<std::int32_t>(x), y = pre[y];
            if (y != 0 && seen[y] == static_cast<std::int32_t>(x) && loop[y] < 0) {
                for (std::uint32_t z = y; loop[z] < 0; z = pre[z]) loop[z] = loops;
                ++loops;
            }
        }
        W sum = 0;
        if (loops == 0) {
            for (std::uint32_t x = 1; x < v; ++x) sum += c[std::size_t{pre[x]} * v + x];
            parent = pre;
            return sum;
        }
        // Contracted nodes: 0 stays 0, each loop one node, the rest one each.
        std::vector<std::uint32_t> id(v);
        std::uint32_t m = 1 + static_cast<std::uint32_t>(loops);
        for (std::uint32_t x = 1; x < v; ++x) id[x] = loop[x] >= 0 ? 1 + static_cast<std::uint32_t>(loop[x]) : m++;
        id[0] = 0;
        std::vector<W> c2(std::size_t{m} * m, none);
        std::vector<std::uint32_t> from(std::size_t{m} * m, 0), to(std::size_t{m} * m, 0);
        for (std::uint32_t u = 0; u < v; ++u)
            for (std::uint32_t x = 1; x < v; ++x) {
                const W a = c[std::size_t{u} * v + x];
                if (u == x || id[u] == id[x] || a == none) continue;
                const W in = loop[x] >= 0 ? a - c[std::size_t{pre[x]} * v + x] : a;
                const std::size_t k = std::size_t{id[u]} * m + id[x];
                if (in > c2[k]) c2[k] = in, from[k] = u, to[k] = x;
            }
        std::vector<std::uint32_t> parent2(m, 0);
        sum = largest_arborescence(m, c2, parent2);
        parent = pre;
        for (std::uint32_t x = 1; x < v; ++x)
            if (loop[x] >= 0) sum += c[std::size_t{pre[x]} * v + x];
        for (std::uint32_t y = 1; y < m; ++y) {
            const std::size_t k = std::size_t{parent2[y]} * m + y;
            parent[to[k]] = from[k];
        }
        return sum;
    }
};

}  // namespace polygon
