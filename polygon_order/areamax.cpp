// Visiting order of all points whose closed polygon has no crossing or touching
// sides and the largest area; the lexicographically first such order is printed.
//
// Method: a depth-first search over orders that start at point 1, children in
// ascending number, so complete orders arrive in lexicographic order. Each new
// side is tested against the earlier ones as it is added, so a crossing cuts the
// whole branch; of an order and its reversal only the one with the smaller
// second point is followed; and a branch is cut once the completion tables of
// the subset programme show that it cannot beat the best area found. Inputs
// whose sums or orientations might wrap keep the walk over all n! orders.
// Cost: exponential, at most O(n! n) and 2^n n bytes of tables (4 GiB budget):
// about 14 scattered points within one second, 16 within a minute.
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <limits>
#include <vector>

#include "point.hpp"
#include "polygon.hpp"

// Twice the signed area of the triangle p, q, r; only its sign is used.
std::int64_t orientation(const point& p, const point& q, const point& r) {
    return as_s((as_u(q.x) - as_u(p.x)) * (as_u(r.y) - as_u(p.y)) - (as_u(q.y) - as_u(p.y)) * (as_u(r.x) - as_u(p.x)));
}

bool same_side(std::int64_t a, std::int64_t b) { return (a > 0 && b > 0) || (a < 0 && b < 0); }

// Whether side a-b and side c-d count as crossing. Sides sharing an end position
// never do; otherwise they do unless one side lies strictly on one side of the
// other's line, so touching and any four points on one line count as crossing.
bool inter(point a, point b, point c, point d) {
    if (a == c || a == d || b == c || b == d) return false;
    if (same_side(orientation(a, b, c), orientation(a, b, d))) return false;
    if (same_side(orientation(c, d, a), orientation(c, d, b))) return false;
    return true;
}

// Whether every orientation is exact, so that `inter` is the geometric test and
// an order and its reversal get the same verdict.
bool orientations_exact(const std::vector<point>& pts) {
    std::int64_t min_x = pts[0].x, max_x = min_x, min_y = pts[0].y, max_y = min_y;
    for (const point& p : pts) {
        min_x = std::min(min_x, p.x), max_x = std::max(max_x, p.x);
        min_y = std::min(min_y, p.y), max_y = std::max(max_y, p.y);
    }
    std::int64_t dx = 0, dy = 0, product = 0;
    return !__builtin_sub_overflow(max_x, min_x, &dx) && !__builtin_sub_overflow(max_y, min_y, &dy) &&
           !__builtin_mul_overflow(dx, dy, &product) && product <= std::numeric_limits<std::int64_t>::max() / 2;
}

// The search over orders from point 0. `path` holds the order so far; sides
// run between its consecutive entries.
template <class T>
struct order_search {
    const std::vector<point>& pts;
    const completions<T>& c;
    std::vector<std::uint32_t> path{0};
    std::vector<std::uint32_t> best_order;
    std::int64_t best = -1;  // no order qualified yet

    // Whether the side from the last point to point u crosses an earlier side.
    bool crosses(std::uint32_t u) const {
        const point& a = pts[path.back()];
        const point& b = pts[u];
        for (std::size_t i = 0; i + 2 < path.size(); ++i)
            if (inter(pts[path[i]], pts[path[i + 1]], a, b)) return true;
        return false;
    }

    // `set` holds the visited points after point 0 (point u + 1 as bit u).
    void extend(std::uint32_t set, std::int64_t sum) {
        const std::uint32_t second = path.size() > 1 ? path[1] - 1 : 0;
        for (std::uint32_t u = 0; u < c.k; ++u) {
            if (set >> u & 1) continue;
            const std::uint32_t with_u = set | 1u << u;
            const std::uint32_t open = ((1u << c.k) - 1) & ~with_u;
            // The reversal, with the smaller second point, is met instead.
            if (path.size() > 1 && open != 0 && (open >> second >> 1) == 0) continue;
            if (path.size() == 1 && (open >> u >> 1) == 0) continue;
            const std::int64_t s = sum + term(pts[path.back()], pts[u + 1]);
            const std::int64_t bound = std::max(s + c.upper(with_u, u), -(s + c.lower(with_u, u)));
            if (bound <= best || crosses(u + 1)) continue;
            path.push_back(u + 1);
            if (open != 0) {
                extend(with_u, s);
            } else if (!crosses(0)) {
                best = bound;  // exact once every point is visited
                best_order = path;
            }
            path.pop_back();
        }
    }
};

// Today's walk over all n! orders: every pair of sides but neighbours tested.
std::vector<std::uint32_t> exhaustive(const points_read& p) {
    std::vector<std::uint32_t> best_order;
    std::int64_t best = -1;
    each_order(p.count, [&](const std::vector<std::uint32_t>& order) {
        const std::size_t n = order.size();
        auto at = [&](std::size_t i) { return p.at(order[i < n ? i : 0]); };
        bool ok = true;
        for (std::size_t i = 0; i + 2 < n; ++i)
            for (std::size_t j = i + 2; j < n; ++j)
                if (inter(at(i), at(i + 1), at(j), at(j + 1))) ok = false;
        const std::int64_t area = doubled_area(p, order);
        if (best < area && ok) best = area, best_order = order;
    });
    return best_order;
}

template <class Out>
void solve(const points_read& p, Out& out) {
    std::vector<std::uint32_t> order;
    bool done = false;
    if (one_position(p) || p.count <= 2) {
        out << "Yes\n";
        write_input_order(out, p.count);
        return;
    }
    if (tables_fit<std::int32_t>(p.count)) {
        const std::vector<point> pts = all_points(p);
        if (orientations_exact(pts))
            done = with_completions(pts, [&](const auto& c) {
                order_search search{pts, c, {0}, {}, -1};
                search.extend(0, 0);
                order = search.best_order;
            });
    }
    if (!done) order = exhaustive(p);
    if (order.empty()) {
        out << "No\n";
        out.flush();
        return;
    }
    out << "Yes\n";
    write_order(out, order);
}

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::cout << std::fixed << std::setprecision(15);
    solve(read_points(std::cin), std::cout);
    return 0;
}
