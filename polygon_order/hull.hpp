// The hull of distinct points as the searches along it need it: the boundary
// points in anticlockwise order, the least pocket per side and a quickly
// built simple polygon. Cost: n log n and n steps per hull corner for the
// boundary, m n^2 for the least pockets, n log n per point put into the
// quick polygon in each pass, and n more per place tried for crossings.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numeric>
#include <span>
#include <utility>
#include <vector>

#include "crossing.hpp"
#include "point.hpp"
#include "polygon.hpp"

namespace polygon {

// Positions along the hull boundary, anticlockwise, of the corners and of the
// points on hull sides; -1 for the others. A simple polygon meets the boundary
// points in their cyclic order (two paths inside the hull cannot join
// interleaved boundary points without crossing). That needs distinct positions
// and a hull of positive area; otherwise every point gets -1 and no order is cut.
struct hull_boundary {
    std::vector<std::int32_t> at;
    std::int32_t size = 0;
    std::int64_t doubled_area = 0;
    std::vector<std::uint32_t> corners;  // anticlockwise
};

// The boundary points by position and the inner points in rising number:
// the one split every search along the hull starts from.
struct boundary_split {
    std::vector<std::uint32_t> on_boundary;
    std::vector<std::uint32_t> inner;
};

inline boundary_split split_boundary(const hull_boundary& boundary) {
    boundary_split s{std::vector<std::uint32_t>(static_cast<std::size_t>(boundary.size)), {}};
    for (std::uint32_t v = 0; v < boundary.at.size(); ++v)
        if (boundary.at[v] >= 0) s.on_boundary[static_cast<std::size_t>(boundary.at[v])] = v;
        else s.inner.push_back(v);
    return s;
}

inline hull_boundary find_boundary(const std::vector<point>& pts) {
    hull_boundary b{std::vector<std::int32_t>(pts.size(), -1), 0, 0, {}};
    std::vector<std::uint32_t> by_xy(pts.size());
    std::iota(by_xy.begin(), by_xy.end(), 0u);
    std::sort(by_xy.begin(), by_xy.end(), [&](std::uint32_t i, std::uint32_t j) { return pts[i] < pts[j]; });
    for (std::size_t i = 1; i < by_xy.size(); ++i)
        if (pts[by_xy[i]] == pts[by_xy[i - 1]]) return b;
    std::vector<std::uint32_t> corners;  // lower chain, then upper chain back
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t floor = corners.size() + 1;
        for (std::uint32_t i : by_xy) {
            while (corners.size() > floor && orientation(pts[corners[corners.size() - 2]], pts[corners.back()], pts[i]) <= 0)
                corners.pop_back();
            corners.push_back(i);
        }
        corners.pop_back();  // the end point starts the other chain
        std::reverse(by_xy.begin(), by_xy.end());
    }
    if (corners.size() < 3) return b;
    b.corners = corners;
    for (std::size_t k = 1; k + 1 < corners.size(); ++k)
        b.doubled_area += orientation(pts[corners[0]], pts[corners[k]], pts[corners[k + 1]]);
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const point& from = pts[corners[k]];
        const point& to = pts[corners[(k + 1) % corners.size()]];
        std::vector<std::uint32_t> side;  // points strictly inside this hull side
        for (std::uint32_t i = 0; i < pts.size(); ++i)
            if (pts[i] != from && pts[i] != to && orientation(from, to, pts[i]) == 0) side.push_back(i);
        // Along a side, (x, y) order runs one way or the other.
        std::sort(side.begin(), side.end(), [&](std::uint32_t i, std::uint32_t j) { return (pts[i] < pts[j]) == (from < to); });
        b.at[corners[k]] = b.size++;
        for (std::uint32_t i : side) b.at[i] = b.size++;
    }
    return b;
}

// Whether p lies inside or on the closed polygon through `corner`, in order.
inline bool inside_or_on(const point& p, std::span<const point> corner) {
    std::int32_t winding = 0;
    for (std::size_t i = 0; i < corner.size(); ++i) {
        const point& a = corner[i];
        const point& b = corner[i + 1 < corner.size() ? i + 1 : 0];
        const std::int64_t turn = orientation(a, b, p);
        if (turn == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
            p.y <= std::max(a.y, b.y))
            return true;
        if (a.y <= p.y) winding += b.y > p.y && turn > 0;
        else winding -= b.y <= p.y && turn < 0;
    }
    return winding != 0;
}

// Whether side k of the closed order `cycle` crosses a side that is not its neighbour.
inline bool side_crosses(const std::vector<point>& pts, const std::vector<std::uint32_t>& cycle, std::size_t k) {
    const std::size_t n = cycle.size();
    auto at = [&](std::size_t i) { return pts[cycle[i % n]]; };
    for (std::size_t j = 0; j < n; ++j)
        if ((j + n - k) % n > 1 && (k + n - j) % n > 1 && inter(at(j), at(j + 1), at(k), at(k + 1))) return true;
    return false;
}

inline std::int64_t cycle_area(const std::vector<point>& pts, const std::vector<std::uint32_t>& cycle) {
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < cycle.size(); ++i) sum += term(pts[cycle[i]], pts[cycle[(i + 1) % cycle.size()]]);
    return sum < 0 ? -sum : sum;
}

// Whether the sides a-p and p-b that put point p in after position k of
// `cycle` (a and b its points k and k + 1) cross a side that would not be
// their neighbour: `side_crosses` of both, on the cycle as it is.
inline bool insertion_crosses(const std::vector<point>& pts, const std::vector<std::uint32_t>& cycle, std::size_t k, std::uint32_t p) {
    const std::size_t n = cycle.size(), before = (k + n - 1) % n, after = (k + 1) % n;
    const point &a = pts[cycle[k]], &b = pts[cycle[after]], &q = pts[p];
    for (std::size_t j = 0; j < n; ++j) {
        const point &c = pts[cycle[j]], &d = pts[cycle[(j + 1) % n]];
        if (j != before && j != k && inter(a, q, c, d)) return true;
        if (j != k && j != after && inter(q, b, c, d)) return true;
    }
    return false;
}

// Puts point p into `cycle` where it keeps the polygon simple at the least loss
// of area (the first such place where several lose as little); false when no
// place does. The area with p put in after position k is the cycle's sum less
// the term of the side it replaces plus those of its two new sides, exact in
// 128 bits; places are tried for crossings from the largest area down.
inline bool insert_cheapest(const std::vector<point>& pts, std::vector<std::uint32_t>& cycle, std::uint32_t p) {
    const std::size_t n = cycle.size();
    wide_int sum = 0;
    for (std::size_t k = 0; k < n; ++k) sum += term(pts[cycle[k]], pts[cycle[(k + 1) % n]]);
    std::vector<std::pair<std::int64_t, std::size_t>> places(n);  // area, then k
    for (std::size_t k = 0; k < n; ++k) {
        const point &a = pts[cycle[k]], &b = pts[cycle[(k + 1) % n]], &q = pts[p];
        const wide_int s = sum - term(a, b) + term(a, q) + term(q, b);
        places[k] = {static_cast<std::int64_t>(s < 0 ? -s : s), k};
    }
    std::sort(places.begin(), places.end(), [](const auto& x, const auto& y) { return x.first > y.first || (x.first == y.first && x.second < y.second); });
    for (const auto& [area, k] : places)
        if (!insertion_crosses(pts, cycle, k, p)) {
            cycle.insert(cycle.begin() + static_cast<std::ptrdiff_t>(k) + 1, p);
            return true;
        }
    return false;
}

// Takes each point not `fixed` out of `cycle` and puts it back in its best
// place, in passes until one gains nothing (each move taken gains area, so
// that ends).
inline void reinsert_each(const std::vector<point>& pts, const std::vector<char>& fixed, std::vector<std::uint32_t>& cycle) {
    for (bool better = true; better;) {
        better = false;
        for (std::uint32_t p = 0; p < pts.size(); ++p) {
            if (fixed[p]) continue;
            std::vector<std::uint32_t> moved = cycle;
            const auto at = std::find(moved.begin(), moved.end(), p);
            const std::size_t k = static_cast<std::size_t>(at - moved.begin());
            moved.erase(at);
            const std::size_t joined = (k + moved.size() - 1) % moved.size();
            if (side_crosses(pts, moved, joined) || !insert_cheapest(pts, moved, p)) continue;
            if (cycle_area(pts, moved) > cycle_area(pts, cycle)) cycle = moved, better = true;
        }
    }
}

// Whether no side of the closed order `cycle` crosses one that is not its neighbour.
inline bool cycle_simple(const std::vector<point>& pts, const std::vector<std::uint32_t>& cycle) {
    for (std::size_t k = 0; k < cycle.size(); ++k)
        if (side_crosses(pts, cycle, k)) return false;
    return true;
}

// The doubled area of some qualifying order, found quickly: the hull corners,
// each other point put in where it costs least, then `reinsert_each`; -1 when
// that gets stuck.
inline std::int64_t quick_polygon_area(const std::vector<point>& pts, const hull_boundary& boundary) {
    std::vector<std::uint32_t> cycle = boundary.corners;
    if (cycle.empty()) return -1;
    for (std::uint32_t p = 0; p < pts.size(); ++p)
        if (std::find(cycle.begin(), cycle.end(), p) == cycle.end() && !insert_cheapest(pts, cycle, p)) return -1;
    std::vector<char> fixed(pts.size());
    for (const std::uint32_t c : boundary.corners) fixed[c] = 1;
    reinsert_each(pts, fixed, cycle);
    return cycle_simple(pts, cycle) ? cycle_area(pts, cycle) : -1;
}

// Whether no point of `candidates` but the corners lies inside or on the
// triangle a, w, b (numbers of points of `pts`).
inline bool triangle_empty(const std::vector<point>& pts, const std::vector<std::uint32_t>& candidates, std::uint32_t a,
                           std::uint32_t w, std::uint32_t b) {
    const point triangle[3] = {pts[a], pts[w], pts[b]};
    for (std::uint32_t r : candidates)
        if (r != a && r != w && r != b && inside_or_on(pts[r], triangle)) return false;
    return true;
}

// Per hull side j (from boundary point j to the next): the least doubled area
// of a pocket on it that takes a point. Such a pocket, cut into triangles, has
// one on side j whose third corner is an inner point and which holds no other
// point; `impossible` when no inner point makes such a triangle.
constexpr std::int64_t impossible = std::numeric_limits<std::int64_t>::max() / 4;

inline std::vector<std::int64_t> least_pockets(const std::vector<point>& pts, const hull_boundary& boundary) {
    const boundary_split split = split_boundary(boundary);
    const std::vector<std::uint32_t>& at_position = split.on_boundary;
    std::vector<std::int64_t> least(at_position.size(), impossible);
    for (std::size_t j = 0; j < at_position.size(); ++j) {
        const std::uint32_t a = at_position[j], b = at_position[(j + 1) % at_position.size()];
        for (std::uint32_t p : split.inner) {
            if (!triangle_empty(pts, split.inner, a, p, b)) continue;
            const std::int64_t area = orientation(pts[a], pts[p], pts[b]);
            least[j] = std::min(least[j], area < 0 ? -area : area);
        }
    }
    return least;
}

}  // namespace polygon
