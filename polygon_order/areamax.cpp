// Visiting order of all points whose closed polygon has no crossing or touching
// sides and the largest area; the lexicographically first such order is printed.
//
// Method, for distinct points whose hull has an area: every simple polygon
// meets the boundary points in their cyclic order, so it is the hull minus one
// pocket per hull side, closed by a chain of inner points. Pockets are listed
// per side, each built from the side outward one empty triangle at a time, up
// to a largest area; the search then takes one listed pocket per side in turn,
// cut by crossings and by the least sum of listed pockets that holds the
// points left (see `search_pockets`). Where those tables do not fit, a search
// along the hull point by point, cut by the hull's area minus the pockets
// closed, by tables of the smallest sum still to come, and by the area of a
// quickly built polygon. Otherwise (repeated positions, all on one line) a
// search over positions: orders from point 1 in lexicographic order, each
// class of orders that only swap points at one position met once, mirror
// orders skipped, cut by crossings and by tables over the visits made at each
// position. Inputs whose sums or orientations might wrap, or of more than 4096
// points, keep the walk over all n! orders. Tables, within 4 GiB: the pocket
// search about 8 (m + 2) 2^I bytes (I points inside the hull, up to 22; m on
// it) and up to 48 bytes per listed pocket and 8 per chain point; the point-by-point
// search 8 (I + 1) m 2^I; the search over positions 2 P prod(c + 1) entries
// over P positions met c times.
// Cost: exponential; scattered in a box of side 2001: 28 points in 1 s, 31 in 60 s; uniform in a 10^6 square, slowest of seeds 1-5: 25 in 1.2 s, 28 in 31 s (medians: 28 in 2.3 s, 30 in 13 s); convex: 4096 in 0.12 s.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <vector>

#include "crossing.hpp"
#include "hull.hpp"
#include "budget.hpp"
#include "io.hpp"
#include "pocket_builder.hpp"
#include "pocket_lists.hpp"
#include "point.hpp"
#include "polygon.hpp"
#include "positions.hpp"

namespace {

using namespace polygon;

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
bool search_positions(const std::vector<point>& pts, std::vector<std::uint32_t>& order) {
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

// The order as printed: rotated to start at point 0, in the direction whose
// second point is smaller.
std::vector<std::uint32_t> canonical(std::vector<std::uint32_t> cycle) {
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
struct hull_search {
    const std::vector<point>& pts;
    const hull_completions* c;  // the completion tables, or none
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
        wide fan = 0;                  // doubled signed area swept from it since: up to I + 1 orientations
        wide pockets = 0;              // doubled area of the pockets closed
        std::uint32_t inner_left = 0;  // inner points not yet visited
        std::uint32_t inner_set = 0;   // inner points visited, by inner index (with tables only)
    };

    bool cut(wide bound) const { return bound < found.area || bound < floor; }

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
        if (at < 0 && c != nullptr) nx.inner_set |= 1u << c->inner_index[v];
        // A simple polygon that meets the hull anticlockwise runs anticlockwise,
        // so its trapezoid sum is minus its doubled area.
        if (c != nullptr && cut(-(nx.sum + c->lower(nx.inner_set, at < 0 ? st.next : st.next + 1, v)))) return;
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
        on_boundary.resize(static_cast<std::size_t>(boundary.size));
        for (std::uint32_t v = 0; v < pts.size(); ++v)
            if (boundary.at[v] >= 0) on_boundary[static_cast<std::size_t>(boundary.at[v])] = v;
            else inner.push_back(v);
        visited[0] = 1;
        state st;
        st.inner_left = static_cast<std::uint32_t>(inner.size());
        extend(st);
    }
};

// The search over whole pockets, for distinct points whose hull has an area:
// side by side along the hull, one pocket per side, each chain drawn in turn,
// so that the path is the order itself. A side's pockets are its listed ones
// and, past the memory budget, those from `beyond[j]` on, built as the search
// meets the side. Chains lie inside the hull but for their ends, so they never
// meet a hull side: only the sides of chains drawn are tested for crossings,
// and the hull sides on a line with more boundary points, where two of them
// count as crossing. A branch is cut when its pockets plus the least sum of
// pockets that holds the points left on the sides left lose more than
// `limit`, at first the loss of the best polygon known, then of the best met;
// ties stay, so the smallest printed form is kept.
struct pocket_search {
    const std::vector<point>& pts;
    const crossing_table& table;
    const std::vector<std::uint32_t>& inner;
    const std::vector<empty_triangles>& triangles;  // per side
    const std::vector<side_pockets>& sides;
    const std::vector<std::int64_t>& beyond;  // per side: where the pockets built as met start, or `impossible`
    const std::vector<std::int64_t>& rest;    // `least_pocket_sums` of `sides` and `beyond`
    const std::vector<std::uint32_t>& on_boundary;
    const std::vector<char>& shares_line;  // per hull side: whether a neighbouring one lies on its line
    const std::vector<std::uint32_t>& number;
    bool delaunay;  // as `circle_test_exact`
    std::int64_t hull_area;
    std::int64_t limit;
    std::vector<std::uint32_t> path{0};
    std::vector<std::pair<std::uint32_t, std::uint32_t>> chain_sides{};
    best_cycle found{};

    std::int64_t still_needed(std::size_t j, std::uint32_t left) const {
        return rest[j * (rest.size() / (sides.size() + 1)) + left];
    }

    // Draws the side from the path's end to v unless it crosses a chain side.
    bool draw(std::uint32_t v) {
        const std::uint32_t u = path.back();
        for (const auto& [c, d] : chain_sides)
            if (table.cross(u, v, c, d)) return false;
        chain_sides.emplace_back(u, v);
        path.push_back(v);
        return true;
    }

    // Takes the pocket of `area` and `set` with the chain given on side j,
    // within the limit, and goes on to the next side.
    void take(std::size_t j, std::uint32_t left, std::int64_t spent, std::int64_t area, std::uint32_t set, const std::uint32_t* chain,
              std::size_t length) {
        const std::uint32_t after = left & ~set;
        if ((set & ~left) != 0 || spent + area + still_needed(j + 1, after) > limit) return;
        const std::size_t m = sides.size();
        std::size_t drawn = 0;
        while (drawn < length && draw(chain[drawn])) ++drawn;
        const std::uint32_t end = on_boundary[(j + 1) % m];
        const bool tested = length > 0 || shares_line[j];
        if (drawn == length && (tested ? draw(end) : (path.push_back(end), true))) {
            if (j + 1 < m) place(j + 1, after, spent + area);
            else close();
            if (tested) chain_sides.pop_back();
            path.pop_back();
        }
        for (; drawn > 0; --drawn) chain_sides.pop_back(), path.pop_back();
    }

    // Sides j.. hold the inner points of `left`; the path ends at boundary point j.
    void place(std::size_t j, std::uint32_t left, std::int64_t spent) {
        const side_pockets& side = sides[j];
        for (const pocket_chain& p : side.pockets) {
            if (spent + p.area > limit) break;
            take(j, left, spent, p.area, p.set, side.chain_points.data() + p.first, p.length);
        }
        if (beyond[j] == impossible || spent + beyond[j] > limit) return;
        auto met = [&](std::uint32_t set, std::int64_t area, const std::vector<std::uint32_t>& chain) {
            if (area >= beyond[j]) take(j, left, spent, area, set, chain.data(), chain.size());
            return true;
        };
        const std::size_t m = sides.size();
        pocket_builder b{pts, table, inner, triangles[j], on_boundary[j], on_boundary[(j + 1) % m], limit - spent, delaunay, left, met};
        b.run();
    }

    // The path has come back to point 0, which ends it.
    void close() {
        path.pop_back();
        std::int64_t sum = 0;
        for (std::size_t i = 0; i < path.size(); ++i) sum += term(pts[path[i]], pts[path[i + 1 < path.size() ? i + 1 : 0]]);
        found.offer(path, number, sum);
        limit = std::min(limit, hull_area - found.area);
        path.push_back(0);
    }
};

#ifdef AREAMAX_WITHOUT_POCKETS
constexpr bool pockets_searched = false;  // the model the tests hold the search over pockets to
#else
constexpr bool pockets_searched = true;
#endif

// The searches go one level deeper per point: past this many the walk runs.
constexpr std::uint32_t largest_searched = 4096;
#ifdef IO_FUZZ_TARGET
// Built for fuzzing: instances of more points are read but not answered, so
// each run stays short under the sanitizers (the walk, the searches and the
// input order of a large count all grow fast with the count) and a run of a
// minute makes over 10^6 executions; every path is still reached.
constexpr std::uint32_t largest_fuzzed = 5;
#endif
// The quickly built polygon costs about n^2 steps per point put in (all but
// the hull corners): built only within this many steps.
constexpr std::uint64_t quick_budget = std::uint64_t{1} << 30;

// The walk over all n! orders: every pair of sides but neighbours tested.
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

// The largest pocket area the next round lists: half as large again, or at
// once the loss of the best polygon known when that is near (a round below
// it concludes only if it meets a better polygon).
std::int64_t next_largest(std::int64_t largest, std::int64_t loss) {
    const std::int64_t grown = largest + largest / 2 + 1;
    return grown >= loss - loss / 5 ? loss : grown;
}

// The search over whole pockets on points renumbered so that the first
// boundary point comes first. Listing costs more the larger the pockets
// allowed, so rounds list the pockets up to a largest area that grows, and
// combine them within the loss of the best polygon known (at first the
// quickly built one's, `known_loss`, or none). A polygon with a pocket past
// the largest listed loses more than that largest, so once the best polygon
// met loses no more than it, its loss is the least, every polygon of that
// loss was met, and the order is the smallest of that area. A round whose
// lists would pass the memory budget is not listed: the last round that fit
// (or none) keeps its lists, every pocket past them is built as the search
// meets its side, and that round, within the best loss known, is the last.
std::vector<std::uint32_t> search_pockets(const std::vector<point>& q, const crossing_table& table, const hull_boundary& boundary,
                                          const std::vector<std::uint32_t>& number, std::int64_t known_loss, memory_account& account) {
    std::vector<std::uint32_t> inner, on_boundary(static_cast<std::size_t>(boundary.size));
    for (std::uint32_t v = 0; v < q.size(); ++v)
        if (boundary.at[v] >= 0) on_boundary[static_cast<std::size_t>(boundary.at[v])] = v;
        else inner.push_back(v);
    const std::size_t m = on_boundary.size();
    const auto inner_count = static_cast<std::uint32_t>(inner.size());
    const auto all_inner = static_cast<std::uint32_t>((std::uint64_t{1} << inner_count) - 1);
    std::vector<char> shares_line(m);
    auto at = [&](std::size_t k) { return q[on_boundary[k % m]]; };
    for (std::size_t j = 0; j < m; ++j)
        shares_line[j] = orientation(at(j + m - 1), at(j), at(j + 1)) == 0 || orientation(at(j), at(j + 1), at(j + 2)) == 0;
    std::vector<empty_triangles> triangles;
    for (std::size_t j = 0; j < m; ++j) triangles.push_back(find_empty_triangles(q, inner, on_boundary[j], on_boundary[(j + 1) % m]));
    std::int64_t loss = known_loss >= 0 ? known_loss : boundary.doubled_area;  // of the best polygon known
    std::vector<std::uint32_t> best;
    std::vector<side_pockets> sides(m, side_pockets{{pocket_chain{}}, {}, 0});  // the lists that fit: at first the sides alone
    std::vector<std::int64_t> beyond(m, impossible);
    for (std::int64_t largest = loss / 4;; largest = next_largest(largest, loss)) {
        std::vector<side_pockets> listed(m);
        bool fit = true;
        for (std::size_t j = 0; j < m && fit; ++j)
            fit = list_pockets(q, table, inner, triangles[j], on_boundary[j], on_boundary[(j + 1) % m], largest, account, listed[j]);
        if (fit) {
            for (side_pockets& side : sides) side.release(account);
            sides = std::move(listed);
        } else {
            for (side_pockets& side : listed) side.release(account);
            for (std::size_t j = 0; j < m; ++j) beyond[j] = sides[j].pockets.back().area + 1;
        }
        const std::vector<std::int64_t> rest = least_pocket_sums(sides, beyond, inner_count, loss);
        pocket_search s{q, table, inner, triangles, sides, beyond, rest, on_boundary, shares_line, number, circle_test_exact(q),
                        boundary.doubled_area, loss};
        if (rest[all_inner] <= loss) s.place(0, all_inner, 0);
        if (s.found.area >= 0) loss = boundary.doubled_area - s.found.area, best = s.found.order;
        if (!fit || loss <= largest) {
            for (side_pockets& side : sides) side.release(account);
            return best;
        }
    }
}

// Whether the search over pockets fits: its sums over the sets of I inner
// points and its triangles per side are taken from the account.
bool pocket_search_fits(std::uint64_t inner, std::uint64_t sides, memory_account& account) {
    if (inner < 2 || inner >= 32) return false;
    const std::uint64_t corners = inner + 2;
    return account.take(pocket_sums_bytes(sides, inner) + sides * corners * corners * corners * sizeof(std::int64_t));
}

// The search over whole pockets where it applies, or the hull search, with
// its completion tables unless at most one point lies inside the hull (then
// the hull bounds leave few orders) or the tables would not fit; otherwise
// the search over positions. The order is empty when none qualifies; false
// when the sums might wrap.
bool search_orders(const std::vector<point>& pts, std::vector<std::uint32_t>& order) {
    const hull_boundary found = find_boundary(pts);
    if (found.size == 0) return search_positions(pts, order);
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
    const auto sides = static_cast<std::uint64_t>(boundary.size);
    const crossing_table table(q);
    const std::uint64_t n = pts.size();
    const std::int64_t floor = (n - found.corners.size() + 1) * n * n <= quick_budget ? quick_polygon_area(pts, found) : -1;
    memory_account account;
    if (pockets_searched && pocket_search_fits(inner, sides, account)) {
        order = search_pockets(q, table, boundary, number, floor >= 0 ? boundary.doubled_area - floor : -1, account);
        return true;
    }
    hull_completions tables;
    const bool with_tables = inner > 1 && hull_tables_fit(inner, sides, account.left);
    if (with_tables) tables = build_hull_completions(q, boundary);
    const std::vector<std::int64_t> least = least_pockets(q, boundary);
    hull_search s{q, with_tables ? &tables : nullptr, boundary, least, number, drawn_path{table}};
    s.floor = floor;
    s.run();
    order = s.found.order;
    return true;
}

// Whether (q - o) and (r - o) are parallel, in exact arithmetic: a difference
// of two 64-bit values is a sign and a 64-bit magnitude, and the two products
// are compared by sign and 128-bit magnitude.
bool exactly_collinear(const point& o, const point& q, const point& r) {
    struct part {
        int sign;
        std::uint64_t size;
    };
    auto difference = [](std::int64_t a, std::int64_t b) {
        return a >= b ? part{a > b, as_u(a) - as_u(b)} : part{-1, as_u(b) - as_u(a)};
    };
    auto product = [](part a, part b) {
        __extension__ typedef unsigned __int128 magnitude;
        return std::pair{a.sign * b.sign, magnitude{a.size} * b.size};
    };
    const part qx = difference(q.x, o.x), qy = difference(q.y, o.y), rx = difference(r.x, o.x), ry = difference(r.y, o.y);
    return product(qx, ry) == product(qy, rx);
}

// Whether the instance is four or more distinct points on one line. Then in
// every order sides 0 and 2 have four distinct ends whose orientations are all
// exactly 0, also with wrapping arithmetic, so `inter` counts them as crossing
// and no order qualifies. Points not given are (0, 0): two of them repeat.
bool distinct_on_one_line(const points_read& p) {
    if (p.count < 4 || p.count > p.read.size() + 1) return false;
    std::vector<point> pts = all_points(p);
    std::sort(pts.begin(), pts.end());
    if (std::adjacent_find(pts.begin(), pts.end()) != pts.end()) return false;
    return std::all_of(pts.begin(), pts.end(), [&](const point& r) { return exactly_collinear(pts[0], pts[1], r); });
}

void solve(const points_read& p, io::writer& out) {
#ifdef IO_FUZZ_TARGET
    if (p.count > largest_fuzzed) return;
#endif
    if (one_position(p) || p.count <= 2) {
        out << "Yes\n";
        write_input_order(out, p.count);
        return;
    }
    if (distinct_on_one_line(p)) {
        out << "No\n";
        return;
    }
    std::vector<std::uint32_t> order;
    bool done = false;
    if (p.count <= largest_searched) {
        const std::vector<point> pts = all_points(p);
        done = orientations_exact(pts) && search_orders(pts, order);
    }
    if (!done) order = exhaustive(p);
    if (order.empty()) {
        out << "No\n";
        return;
    }
    out << "Yes\n";
    write_order(out, order);
}

void run(io::reader& in, io::writer& out) { solve(read_points(in), out); }

}  // namespace

IO_MAIN(run, io::untied)  // writes only after its last read
