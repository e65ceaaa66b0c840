// Visiting order of all points whose closed polygon has no crossing or touching
// sides and the largest area; the lexicographically first such order is printed.
//
// Method, for distinct points whose hull has an area: a search along the hull.
// Every simple polygon meets the boundary points in their cyclic order, so
// orders start at the first of them and run anticlockwise; the polygon's area is
// the hull's minus the pockets its chains of inner points cut off, which bounds
// every branch, as do tables of the smallest sum still to come over (inner
// points visited, next boundary point, current point) and the area of a
// quickly built polygon. Every side is tested with `inter` as it is added
// (looked up in a bit set), so a crossing cuts the branch. The answer is the
// smallest printed form over all cycles of the best area. Otherwise (repeated
// positions, all on one line) the plain search: orders from point 1 in
// lexicographic order, mirror orders skipped, cut by crossings and by the
// subset tables of the shared header. Inputs whose sums or orientations might
// wrap keep the walk over all n! orders.
// Cost: exponential, at most O(n! n), up to 31 points for the searches; tables
// 8 (I + 1) m 2^I bytes along the hull, 8 n 2^n otherwise (4 GiB budget):
// scattered points 17 within one second, 21 within a minute; convex sets at once.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <vector>

#include "io.hpp"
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

// Whether every orientation is exact and every sum of up to 32 of them stays
// within a quarter of the 64-bit range, so that `inter` is the geometric test
// (an order and its reversal get the same verdict) and the pocket areas and
// the bounds made from them never wrap.
bool orientations_exact(const std::vector<point>& pts) {
    std::int64_t min_x = pts[0].x, max_x = min_x, min_y = pts[0].y, max_y = min_y;
    for (const point& p : pts) {
        min_x = std::min(min_x, p.x), max_x = std::max(max_x, p.x);
        min_y = std::min(min_y, p.y), max_y = std::max(max_y, p.y);
    }
    std::int64_t dx = 0, dy = 0, product = 0;
    return !__builtin_sub_overflow(max_x, min_x, &dx) && !__builtin_sub_overflow(max_y, min_y, &dy) &&
           !__builtin_mul_overflow(dx, dy, &product) && product <= std::numeric_limits<std::int64_t>::max() / 256;
}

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

hull_boundary find_boundary(const std::vector<point>& pts) {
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
bool inside_or_on(const point& p, const std::vector<point>& corner) {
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
bool side_crosses(const std::vector<point>& pts, const std::vector<std::uint32_t>& cycle, std::size_t k) {
    const std::size_t n = cycle.size();
    auto at = [&](std::size_t i) { return pts[cycle[i % n]]; };
    for (std::size_t j = 0; j < n; ++j)
        if ((j + n - k) % n > 1 && (k + n - j) % n > 1 && inter(at(j), at(j + 1), at(k), at(k + 1))) return true;
    return false;
}

std::int64_t cycle_area(const std::vector<point>& pts, const std::vector<std::uint32_t>& cycle) {
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < cycle.size(); ++i) sum += term(pts[cycle[i]], pts[cycle[(i + 1) % cycle.size()]]);
    return sum < 0 ? -sum : sum;
}

// Puts point p into `cycle` where it keeps the polygon simple at the least loss
// of area; false when no place does.
bool insert_cheapest(const std::vector<point>& pts, std::vector<std::uint32_t>& cycle, std::uint32_t p) {
    std::int64_t best = -1;
    std::size_t best_at = 0;
    for (std::size_t k = 0; k < cycle.size(); ++k) {
        cycle.insert(cycle.begin() + static_cast<std::ptrdiff_t>(k) + 1, p);
        if (!side_crosses(pts, cycle, k) && !side_crosses(pts, cycle, k + 1)) {
            const std::int64_t area = cycle_area(pts, cycle);
            if (area > best) best = area, best_at = k;
        }
        cycle.erase(cycle.begin() + static_cast<std::ptrdiff_t>(k) + 1);
    }
    if (best < 0) return false;
    cycle.insert(cycle.begin() + static_cast<std::ptrdiff_t>(best_at) + 1, p);
    return true;
}

// The doubled area of some qualifying order, found quickly: the hull corners,
// each other point put in where it costs least, then each taken out and put
// back in its best place; -1 when that gets stuck.
std::int64_t quick_polygon_area(const std::vector<point>& pts, const hull_boundary& boundary) {
    std::vector<std::uint32_t> cycle = boundary.corners;
    if (cycle.empty()) return -1;
    for (std::uint32_t p = 0; p < pts.size(); ++p)
        if (std::find(cycle.begin(), cycle.end(), p) == cycle.end() && !insert_cheapest(pts, cycle, p)) return -1;
    for (int pass = 0; pass < 2; ++pass)
        for (std::uint32_t p = 0; p < pts.size(); ++p) {
            if (std::find(boundary.corners.begin(), boundary.corners.end(), p) != boundary.corners.end()) continue;
            std::vector<std::uint32_t> moved = cycle;
            const auto at = std::find(moved.begin(), moved.end(), p);
            const std::size_t k = static_cast<std::size_t>(at - moved.begin());
            moved.erase(at);
            const std::size_t joined = (k + moved.size() - 1) % moved.size();
            if (side_crosses(pts, moved, joined) || !insert_cheapest(pts, moved, p)) continue;
            if (cycle_area(pts, moved) > cycle_area(pts, cycle)) cycle = moved;
        }
    for (std::size_t k = 0; k < cycle.size(); ++k)
        if (side_crosses(pts, cycle, k)) return -1;
    return cycle_area(pts, cycle);
}

// For each side (pair of points), the sides that count as crossing it, as a
// bit set over side numbers: one test per word in place of one `inter` per side.
struct crossing_table {
    std::uint32_t n;
    std::size_t words;
    std::vector<std::uint64_t> rows;

    explicit crossing_table(const std::vector<point>& pts)
        : n(static_cast<std::uint32_t>(pts.size())), words((std::size_t{n} * n + 63) / 64), rows(std::size_t{n} * n * words) {
        for (std::uint32_t a = 0; a < n; ++a)
            for (std::uint32_t b = a + 1; b < n; ++b)
                for (std::uint32_t c = 0; c < n; ++c)
                    for (std::uint32_t d = c + 1; d < n; ++d)
                        if (inter(pts[a], pts[b], pts[c], pts[d])) rows[side(a, b) * words + side(c, d) / 64] |= bit(side(c, d));
    }
    // Sides are unordered: `inter` gives the same verdict either way round
    // once orientations are exact.
    std::size_t side(std::uint32_t a, std::uint32_t b) const { return a < b ? std::size_t{a} * n + b : std::size_t{b} * n + a; }
    static std::uint64_t bit(std::size_t side) { return std::uint64_t{1} << (side % 64); }
};

// The order being built, with the set of its first d sides for every d.
struct drawn_path {
    const crossing_table& table;
    std::vector<std::uint32_t> points{0};
    std::vector<std::uint64_t> sides = std::vector<std::uint64_t>((table.n + 1) * table.words);

    std::size_t size() const { return points.size(); }
    std::uint32_t back() const { return points.back(); }
    std::uint32_t operator[](std::size_t i) const { return points[i]; }

    // Whether the side from the last point to point v crosses an earlier side
    // (its neighbour aside).
    bool crosses(std::uint32_t v) const {
        if (points.size() < 2) return false;
        const std::uint64_t* row = &table.rows[table.side(points.back(), v) * table.words];
        const std::uint64_t* drawn = &sides[(points.size() - 2) * table.words];
        for (std::size_t w = 0; w < table.words; ++w)
            if (row[w] & drawn[w]) return true;
        return false;
    }
    void push(std::uint32_t v) {
        const std::size_t level = points.size() * table.words;
        std::copy(sides.begin() + static_cast<std::ptrdiff_t>(level - table.words), sides.begin() + static_cast<std::ptrdiff_t>(level),
                  sides.begin() + static_cast<std::ptrdiff_t>(level));
        const std::size_t side = table.side(points.back(), v);
        sides[level + side / 64] |= crossing_table::bit(side);
        points.push_back(v);
    }
    void pop() { points.pop_back(); }
};

// The plain search over orders from point 0, for any points. `path` holds the
// order so far; sides run between its consecutive entries.
template <class T>
struct order_search {
    const std::vector<point>& pts;
    const completions<T>& c;
    drawn_path path;
    std::vector<std::uint32_t> best_order{};
    std::int64_t best = -1;  // no order qualified yet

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
            if (bound <= best || path.crosses(u + 1)) continue;
            path.push(u + 1);
            if (open != 0) {
                extend(with_u, s);
            } else if (!path.crosses(0)) {
                best = bound;  // exact once every point is visited
                best_order = path.points;
            }
            path.pop();
        }
    }
};

// The order as printed: rotated to start at point 0, in the direction whose
// second point is smaller.
std::vector<std::uint32_t> canonical(std::vector<std::uint32_t> cycle) {
    std::rotate(cycle.begin(), std::find(cycle.begin(), cycle.end(), 0u), cycle.end());
    if (cycle.back() < cycle[1]) std::reverse(cycle.begin() + 1, cycle.end());
    return cycle;
}

// Per hull side j (from boundary point j to the next): the least doubled area
// of a pocket on it that takes a point. Such a pocket, cut into triangles, has
// one on side j whose third corner is an inner point and which holds no other
// point; `impossible` when no inner point makes such a triangle.
constexpr std::int64_t impossible = std::numeric_limits<std::int64_t>::max() / 4;

std::vector<std::int64_t> least_pockets(const std::vector<point>& pts, const hull_boundary& boundary) {
    std::vector<std::uint32_t> at_position(static_cast<std::size_t>(boundary.size));
    for (std::uint32_t i = 0; i < pts.size(); ++i)
        if (boundary.at[i] >= 0) at_position[static_cast<std::size_t>(boundary.at[i])] = i;
    std::vector<std::int64_t> least(at_position.size(), impossible);
    for (std::size_t j = 0; j < at_position.size(); ++j) {
        const point& a = pts[at_position[j]];
        const point& b = pts[at_position[(j + 1) % at_position.size()]];
        for (std::uint32_t p = 0; p < pts.size(); ++p) {
            if (boundary.at[p] >= 0) continue;
            const std::vector<point> triangle{a, pts[p], b};
            bool empty = true;
            for (std::uint32_t r = 0; r < pts.size() && empty; ++r)
                if (r != p && boundary.at[r] < 0) empty = !inside_or_on(pts[r], triangle);
            const std::int64_t area = orientation(a, pts[p], b);
            if (empty) least[j] = std::min(least[j], area < 0 ? -area : area);
        }
    }
    return least;
}

// For the search along the hull: the smallest trapezoid sum still to come from
// a state (inner points visited, boundary position to meet next, current
// point) on orders that meet the remaining boundary points in turn and end at
// point 0, the first boundary point. Tighter than the subset tables, which let
// boundary points come in any order, and far smaller: 2^I m (I + 1) entries
// for I inner and m boundary points.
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
    std::int64_t lower(std::uint32_t set, std::int32_t next, std::uint32_t v) const {
        const std::int32_t i = inner_index[v];
        return least[index(set, next, i < 0 ? inner_count : static_cast<std::uint32_t>(i))];
    }
};

bool hull_tables_fit(std::uint64_t inner, std::uint64_t boundary) {
    return inner < 31 && (std::uint64_t{1} << inner) * boundary * (inner + 1) * 8 <= table_budget;
}

// States with more inner points visited, or a later boundary position, first.
hull_completions build_hull_completions(const std::vector<point>& pts, const hull_boundary& boundary) {
    hull_completions h;
    h.inner_index.assign(pts.size(), -1);
    h.on_boundary.resize(static_cast<std::size_t>(boundary.size));
    for (std::uint32_t v = 0; v < pts.size(); ++v) {
        if (boundary.at[v] >= 0) h.on_boundary[static_cast<std::size_t>(boundary.at[v])] = v;
        else h.inner_index[v] = static_cast<std::int32_t>(h.inner.size()), h.inner.push_back(v);
    }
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

// The search along the hull, for distinct points whose hull has an area. Point
// 0 is the first boundary point; orders run anticlockwise, meeting the boundary
// points in turn, so every simple polygon is met exactly once. Between two
// boundary points an order runs through inner points only: with the hull side
// between them that chain closes a pocket, a part of the hull outside the
// polygon, so the polygon's doubled area is the hull's minus every pocket's.
// The orders do not come in the printed order, so nothing of the best area is
// cut, and the smallest printed form among them is kept.
struct hull_search {
    const std::vector<point>& pts;
    const hull_completions* c;  // none: the hull bounds alone cut
    const hull_boundary& boundary;
    const std::vector<std::int64_t>& least;  // least pocket with a point, per side
    const std::vector<std::uint32_t>& number;  // input number of each point
    drawn_path path;
    std::vector<std::int64_t> least_after{};  // least of those over side j and later ones
    std::uint32_t k = static_cast<std::uint32_t>(pts.size()) - 1;  // points after point 0
    std::vector<std::uint32_t> best_order{};  // in input numbers, in printed form
    std::int64_t best = -1;                   // no order qualified yet
    std::int64_t floor = -1;  // area of some qualifying order: nothing below it can win
    std::vector<point> pocket{};  // scratch: corners of the pocket being closed

    struct state {
        std::uint32_t set = 0;        // visited points after point 0 (point u + 1 as bit u)
        std::int64_t sum = 0;         // trapezoid terms so far
        std::int32_t next = 1;        // boundary position to meet next
        std::size_t anchor = 0;       // where the last boundary point stands in the path
        std::int64_t fan = 0;         // doubled signed area swept from it since
        std::int64_t pockets = 0;     // doubled area of the pockets closed
        std::uint32_t inner_left = 0;  // inner points not yet visited
        std::uint32_t inner_set = 0;   // inner points visited, by inner index
    };

    bool cut(std::int64_t bound) const { return bound < best || bound < floor; }

    // Whether closing the pocket that ends at point v leaves an unvisited inner
    // point inside or on it: the order could not reach it without crossing.
    bool traps(const state& st, std::uint32_t v, std::uint32_t open) {
        if (st.anchor + 1 == path.size()) return false;  // a hull side alone
        pocket.assign(1, pts[v]);
        for (std::size_t i = st.anchor; i < path.size(); ++i) pocket.push_back(pts[path[i]]);
        for (std::uint32_t u = 0; u < k; ++u)
            if ((open >> u & 1) && boundary.at[u + 1] < 0 && inside_or_on(pts[u + 1], pocket)) return true;
        return false;
    }

    void extend(const state& st) {
        for (std::uint32_t u = 0; u < k; ++u) {
            const std::uint32_t v = u + 1;
            const std::int32_t at = boundary.at[v];
            if ((st.set >> u & 1) || (at >= 0 && at != st.next)) continue;
            state nx = st;
            nx.set |= 1u << u;
            nx.sum += term(pts[path.back()], pts[v]);
            if (c != nullptr && at < 0) nx.inner_set |= 1u << c->inner_index[v];
            // A simple polygon that meets the hull anticlockwise runs anticlockwise,
            // so its trapezoid sum is minus its doubled area.
            if (c != nullptr && cut(-(nx.sum + c->lower(nx.inner_set, at < 0 ? st.next : st.next + 1, v)))) continue;
            nx.fan += orientation(pts[path[st.anchor]], pts[path.back()], pts[v]);
            const std::uint32_t open = ((1u << k) - 1) & ~nx.set;
            if (at < 0) {
                --nx.inner_left;
                if (cut(boundary.doubled_area - nx.pockets - least[static_cast<std::size_t>(st.next - 1)])) continue;
            } else {
                nx.pockets += nx.fan < 0 ? -nx.fan : nx.fan;
                const std::int64_t ahead = nx.inner_left > 0 ? least_after[static_cast<std::size_t>(at)] : 0;
                if (cut(boundary.doubled_area - nx.pockets - ahead) || traps(st, v, open)) continue;
                nx.fan = 0, nx.anchor = path.size(), ++nx.next;
            }
            if (path.crosses(v)) continue;
            path.push(v);
            if (open != 0) {
                extend(nx);
            } else if (!path.crosses(0)) {
                finish(nx.sum + term(pts[v], pts[0]));
            }
            path.pop();
        }
    }

    void finish(std::int64_t sum) {
        const std::int64_t area = sum < 0 ? -sum : sum;
        if (area < best) return;
        std::vector<std::uint32_t> printed(path.size());
        for (std::size_t i = 0; i < path.size(); ++i) printed[i] = number[path[i]];
        printed = canonical(std::move(printed));
        if (area > best || printed < best_order) best = area, best_order = std::move(printed);
    }

    void run() {
        least_after = least;
        for (std::size_t j = least_after.size() - 1; j-- > 0;) least_after[j] = std::min(least_after[j], least_after[j + 1]);
        state st;
        st.inner_left = static_cast<std::uint32_t>(std::count(boundary.at.begin(), boundary.at.end(), -1));
        extend(st);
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

// The hull search where it applies, with its completion tables unless at most
// one point lies inside the hull (then the hull bounds leave few orders) or the
// tables would not fit; otherwise the plain search. The order is empty when
// none qualifies; false when the sums might wrap.
bool search_orders(const std::vector<point>& pts, std::vector<std::uint32_t>& order) {
    const hull_boundary found = find_boundary(pts);
    if (found.size == 0)
        return with_completions(pts, [&](const auto& c) {
            const crossing_table table(pts);
            order_search s{pts, c, drawn_path{table}};
            s.extend(0, 0);
            order = s.best_order;
        });
    if (!sums_fit<std::int64_t>(largest_term(pts), pts.size())) return false;
    // Renumbered so that the first boundary point comes first.
    std::vector<std::uint32_t> number(pts.size());
    std::iota(number.begin(), number.end(), 0u);
    const auto first = static_cast<std::size_t>(std::find(found.at.begin(), found.at.end(), 0) - found.at.begin());
    std::rotate(number.begin(), number.begin() + static_cast<std::ptrdiff_t>(first), number.begin() + static_cast<std::ptrdiff_t>(first) + 1);
    std::vector<point> q(pts.size());
    hull_boundary boundary = found;
    for (std::size_t i = 0; i < q.size(); ++i) q[i] = pts[number[i]], boundary.at[i] = found.at[number[i]];
    const auto inner = static_cast<std::uint64_t>(std::count(boundary.at.begin(), boundary.at.end(), -1));
    hull_completions tables;
    const bool with_tables = inner > 1 && hull_tables_fit(inner, static_cast<std::uint64_t>(boundary.size));
    if (with_tables) tables = build_hull_completions(q, boundary);
    const std::vector<std::int64_t> least = least_pockets(q, boundary);
    const crossing_table table(q);
    hull_search s{q, with_tables ? &tables : nullptr, boundary, least, number, drawn_path{table}};
    s.floor = quick_polygon_area(pts, found);
    s.run();
    order = s.best_order;
    return true;
}

void solve(const points_read& p, io::writer& out) {
    if (one_position(p) || p.count <= 2) {
        out << "Yes\n";
        write_input_order(out, p.count);
        return;
    }
    std::vector<std::uint32_t> order;
    bool done = false;
    if (p.count <= 31) {
        const std::vector<point> pts = all_points(p);
        done = orientations_exact(pts) && search_orders(pts, order);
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

void run(io::reader& in, io::writer& out) { solve(read_points(in), out); }

IO_MAIN(run, io::untied)
