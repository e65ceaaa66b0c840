// The search along the hull point by point, for distinct points whose hull
// has an area, and the best of the closed orders it offers. Its cuts: the
// hull's area less the pockets closed and the least pocket still to come on
// the sides ahead, the area of a quickly built polygon, and, where given,
// tables of the least trapezoid sum still to come (`Completions`).
// Cost: exponential in the inner points, about (I + m)^I steps on I inner
// and m boundary points without tables; used where the search over pockets
// does not apply (at most one inner point, or past its sums' budget).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "crossing.hpp"
#include "hull.hpp"
#include "point.hpp"
#include "polygon.hpp"

namespace polygon {

// The order as printed: rotated to start at point 0, in the direction whose
// second point is smaller.
inline std::vector<std::uint32_t> canonical(std::vector<std::uint32_t> cycle) {
    std::rotate(cycle.begin(), std::find(cycle.begin(), cycle.end(), 0u), cycle.end());
    if (cycle.back() < cycle[1]) std::reverse(cycle.begin() + 1, cycle.end());
    return cycle;
}

// Of the closed orders offered, the largest area and the smallest printed form
// of that area.
struct best_cycle {
    std::vector<std::uint32_t> order{};  // in input numbers, in printed form
    std::int64_t area = -1;              // none offered yet

    void offer(const std::vector<std::uint32_t>& path, const std::vector<std::uint32_t>& number, std::int64_t sum) {
        const std::int64_t a = sum < 0 ? -sum : sum;
        if (a < area) return;
        std::vector<std::uint32_t> printed(path.size());
        for (std::size_t i = 0; i < path.size(); ++i) printed[i] = number[path[i]];
        printed = canonical(std::move(printed));
        if (a > area || printed < order) area = a, order = std::move(printed);
    }
};

// The search along the hull, for distinct points whose hull has an area. Point
// 0 is the first boundary point; orders run anticlockwise, meeting the boundary
// points in turn, so every simple polygon is met exactly once. Between two
// boundary points an order runs through inner points only: with the hull side
// between them that chain closes a pocket, a part of the hull outside the
// polygon, so the polygon's doubled area is the hull's minus every pocket's.
// The orders do not come in the printed order, so nothing of the best area is
// cut, and the smallest printed form among them is kept.
template <class Completions>
struct hull_search {
    const std::vector<point>& pts;
    const Completions& c;
    const hull_boundary& boundary;
    const std::vector<std::int64_t>& least;  // least pocket with a point, per side
    const std::vector<std::uint32_t>& number;  // input number of each point
    drawn_path path;
    std::vector<std::int64_t> least_after{};  // least of those over side j and later ones
    std::vector<std::uint32_t> inner{};       // the points inside the hull
    std::vector<std::uint32_t> on_boundary{};  // the point at each boundary position
    std::vector<char> visited = std::vector<char>(pts.size());
    best_cycle found{};
    std::int64_t floor = -1;  // area of some qualifying order: nothing below it can win
    std::vector<point> pocket{};  // scratch: corners of the pocket being closed

    struct state {
        std::int64_t sum = 0;          // trapezoid terms so far
        std::int32_t next = 1;         // boundary position to meet next
        std::size_t anchor = 0;        // where the last boundary point stands in the path
        wide_int fan = 0;              // doubled signed area swept from it since: up to I + 1 orientations
        wide_int pockets = 0;          // doubled area of the pockets closed
        std::uint32_t inner_left = 0;  // inner points not yet visited
        std::uint32_t inner_set = 0;   // inner points visited, as the tables count them
    };

    bool cut(wide_int bound) const { return bound < found.area || bound < floor; }

    // Whether closing the pocket that ends at point v leaves an unvisited inner
    // point inside or on it: the order could not reach it without crossing.
    bool traps(const state& st, std::uint32_t v) {
        if (st.anchor + 1 == path.size()) return false;  // a hull side alone
        pocket.assign(1, pts[v]);
        for (std::size_t i = st.anchor; i < path.size(); ++i) pocket.push_back(pts[path[i]]);
        for (std::uint32_t u : inner)
            if (!visited[u] && inside_or_on(pts[u], pocket)) return true;
        return false;
    }

    void extend(const state& st) {
        if (st.next < boundary.size) visit(st, on_boundary[static_cast<std::size_t>(st.next)]);
        if (st.inner_left > 0)
            for (std::uint32_t v : inner)
                if (!visited[v]) visit(st, v);
    }

    void visit(const state& st, std::uint32_t v) {
        const std::int32_t at = boundary.at[v];
        state nx = st;
        nx.sum += term(pts[path.back()], pts[v]);
        if constexpr (Completions::bounds) {
            if (at < 0) nx.inner_set = c.with(nx.inner_set, v);
            // A simple polygon that meets the hull anticlockwise runs anticlockwise,
            // so its trapezoid sum is minus its doubled area.
            if (cut(-(nx.sum + c.lower(nx.inner_set, at < 0 ? st.next : st.next + 1, v)))) return;
        }
        nx.fan += orientation(pts[path[st.anchor]], pts[path.back()], pts[v]);
        if (at < 0) {
            --nx.inner_left;
            if (cut(boundary.doubled_area - nx.pockets - least[static_cast<std::size_t>(st.next - 1)])) return;
        } else {
            nx.pockets += nx.fan < 0 ? -nx.fan : nx.fan;
            const std::int64_t ahead = nx.inner_left > 0 ? least_after[static_cast<std::size_t>(at)] : 0;
            if (cut(boundary.doubled_area - nx.pockets - ahead)) return;
            if (traps(st, v)) return;
            nx.fan = 0, nx.anchor = path.size(), ++nx.next;
        }
        if (path.crosses(v)) return;
        path.push(v);
        visited[v] = 1;
        if (path.size() < pts.size()) {
            extend(nx);
        } else if (!path.crosses(0)) {
            found.offer(path.points, number, nx.sum + term(pts[v], pts[0]));
        }
        visited[v] = 0;
        path.pop();
    }

    void run() {
        least_after = least;
        for (std::size_t j = least_after.size() - 1; j-- > 0;) least_after[j] = std::min(least_after[j], least_after[j + 1]);
        boundary_split split = split_boundary(boundary);
        on_boundary = std::move(split.on_boundary), inner = std::move(split.inner);
        visited[0] = 1;
        state st;
        st.inner_left = static_cast<std::uint32_t>(inner.size());
        extend(st);
    }
};

// Spelled out for compilers without deduction for aggregates.
template <class Completions>
hull_search(const std::vector<point>&, const Completions&, const hull_boundary&, const std::vector<std::int64_t>&,
            const std::vector<std::uint32_t>&, drawn_path) -> hull_search<Completions>;

// The search along the hull cut by the hull bounds alone.
struct no_completions {
    static constexpr bool bounds = false;
};

}  // namespace polygon
