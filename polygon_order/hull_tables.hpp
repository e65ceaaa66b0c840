// For the tests' model of `areamax`: tables of the least trapezoid sum still
// to come, which cut the search along the hull point by point. The program
// itself searches over pockets wherever these would fit.
// Cost: 8 (I + 1) m 2^I bytes and as many steps times I.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "hull.hpp"
#include "point.hpp"
#include "polygon.hpp"

namespace polygon {

// For the search along the hull: the smallest trapezoid sum still to come from
// a state (inner points visited, boundary position to meet next, current
// point) on orders that meet the remaining boundary points in turn and end at
// point 0, the first boundary point: 2^I m (I + 1) entries for I inner and
// m boundary points, since the boundary points come in their cyclic order.
struct hull_completions {
    std::uint32_t inner_count = 0, boundary_count = 0;
    std::vector<std::uint32_t> inner;        // the point of each inner index
    std::vector<std::uint32_t> on_boundary;  // the point at each boundary position
    std::vector<std::int32_t> inner_index;   // per point: its inner index, or -1
    std::vector<std::int64_t> least;

    // `slot`: the inner index of the current point, or inner_count for the
    // boundary point before `next`.
    std::size_t index(std::uint32_t set, std::int32_t next, std::uint32_t slot) const {
        return (std::size_t{set} * boundary_count + static_cast<std::size_t>(next - 1)) * (inner_count + 1) + slot;
    }
    static constexpr bool bounds = true;
    std::uint32_t with(std::uint32_t set, std::uint32_t v) const { return set | 1u << inner_index[v]; }
    std::int64_t lower(std::uint32_t set, std::int32_t next, std::uint32_t v) const {
        const std::int32_t i = inner_index[v];
        return least[index(set, next, i < 0 ? inner_count : static_cast<std::uint32_t>(i))];
    }
};

inline bool hull_tables_fit(std::uint64_t inner, std::uint64_t boundary, std::uint64_t bytes) {
    return inner < 31 && (std::uint64_t{1} << inner) * boundary * (inner + 1) * 8 <= bytes;
}

// States with more inner points visited, or a later boundary position, first.
inline hull_completions build_hull_completions(const std::vector<point>& pts, const hull_boundary& boundary) {
    hull_completions h;
    boundary_split split = split_boundary(boundary);
    h.on_boundary = std::move(split.on_boundary), h.inner = std::move(split.inner);
    h.inner_index.assign(pts.size(), -1);
    for (std::size_t i = 0; i < h.inner.size(); ++i) h.inner_index[h.inner[i]] = static_cast<std::int32_t>(i);
    const std::uint32_t in = h.inner_count = static_cast<std::uint32_t>(h.inner.size());
    const auto m = static_cast<std::int32_t>(h.boundary_count = static_cast<std::uint32_t>(boundary.size));
    const std::uint32_t full = (1u << in) - 1;
    h.least.assign(h.index(full, m, in) + 1, 0);
    for (std::uint64_t up = std::uint64_t{full} + 1; up-- > 0;) {
        const auto set = static_cast<std::uint32_t>(up);
        for (std::int32_t next = m; next >= 1; --next)
            for (std::uint32_t slot = 0; slot <= in; ++slot) {
                if (slot < in && !(set >> slot & 1)) continue;
                const point& from = pts[slot < in ? h.inner[slot] : h.on_boundary[static_cast<std::size_t>(next - 1)]];
                std::int64_t best = std::numeric_limits<std::int64_t>::max();
                if (next == m && set == full) best = term(from, pts[0]);
                if (next < m)
                    best = term(from, pts[h.on_boundary[static_cast<std::size_t>(next)]]) + h.least[h.index(set, next + 1, in)];
                for (std::uint32_t u = 0; u < in; ++u)
                    if (!(set >> u & 1))
                        best = std::min(best, term(from, pts[h.inner[u]]) + h.least[h.index(set | 1u << u, next, u)]);
                h.least[h.index(set, next, slot)] = best;
            }
    }
    return h;
}

}  // namespace polygon
