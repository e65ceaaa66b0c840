// Visiting order of all points whose closed polygon has no crossing or touching
// sides and the largest area; the lexicographically first such order is printed.
//
// Method, for distinct points whose hull has an area: a search along the hull.
// Every simple polygon meets the boundary points in their cyclic order, so
// orders start at the first of them and run anticlockwise; the polygon's area is
// the hull's minus the pockets its chains of inner points cut off, which bounds
// every branch, as do the pocket tables (per hull side and set of inner
// points, the least area of empty triangles bringing the set in, shared over
// the sides; or, where they do not fit, the smallest sum still to come over
// inner points visited, next boundary point and current point) and the area of
// a quickly built polygon. Every side is tested with `inter` as it is added
// (looked up in a bit set up to 64 points), so a crossing cuts the branch. The
// answer is the smallest printed form over all cycles of the best area.
// Otherwise (repeated positions, all on one line) a search over positions:
// orders from point 1 in lexicographic order, each class of orders that only
// swap points at one position met once, mirror orders skipped, cut by
// crossings and by tables over the visits made at each position. Inputs whose
// sums or orientations might wrap, or of more than 4096 points, keep the walk
// over all n! orders. Tables, within 4 GiB (the searches run without them
// beyond): about 8 (I + 3) (m + 1) 2^I bytes along the hull (I points inside,
// m on it; 3^I m steps to build, so up to I = 17 or so), 8 (I + 1) m 2^I for
// the fallback, and 2 P prod(c + 1) entries over P positions met c times.
// Cost: exponential; uniform in a 10^6 square: 18 points in 1 s, 21 in 60 s (medians of seeds 1-5); convex: 4096 in 0.12 s; one inner point: 1000 in 0.11 s.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <vector>

#include "crossing.hpp"
#include "hull.hpp"
#include "io.hpp"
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
    if (const std::size_t states = count_states<std::int32_t>(g); states > 0 && sums_fit<std::int32_t>(largest, pts.size())) {
        const auto c = build_count_completions<std::int32_t>(g, states);
        run(&c);
    } else if (const std::size_t wide = count_states<std::int64_t>(g); wide > 0) {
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
    const hull_completions* c;  // the completion tables where the pocket tables do not fit, or none
    const pocket_tables* pocket_bound;  // the pocket tables where they fit, or none
    const hull_boundary& boundary;
    const std::vector<std::int64_t>& least;  // least pocket with a point, per side
    const std::vector<std::uint32_t>& number;  // input number of each point
    drawn_path path;
    std::vector<std::int64_t> least_after{};  // least of those over side j and later ones
    std::vector<std::uint32_t> inner{};       // the points inside the hull
    std::vector<std::uint32_t> on_boundary{};  // the point at each boundary position
    std::vector<char> visited = std::vector<char>(pts.size());
    std::vector<std::uint32_t> best_order{};  // in input numbers, in printed form
    std::int64_t best = -1;                   // no order qualified yet
    std::int64_t floor = -1;  // area of some qualifying order: nothing below it can win
    std::vector<point> pocket{};  // scratch: corners of the pocket being closed

    struct state {
        std::int64_t sum = 0;          // trapezoid terms so far
        std::int32_t next = 1;         // boundary position to meet next
        std::size_t anchor = 0;        // where the last boundary point stands in the path
        std::int64_t fan = 0;          // doubled signed area swept from it since
        std::int64_t pockets = 0;      // doubled area of the pockets closed
        std::uint32_t inner_left = 0;  // inner points not yet visited
        std::uint32_t inner_set = 0;   // inner points visited, by inner index (with tables only)
        std::uint32_t pocket_set = 0;  // of those, the ones since the last boundary point
    };

    bool cut(std::int64_t bound) const { return bound < best || bound < floor; }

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
        if (at < 0 && pocket_bound != nullptr) {
            nx.inner_set |= 1u << pocket_bound->inner_index[v];
            nx.pocket_set |= 1u << pocket_bound->inner_index[v];
        }
        // A simple polygon that meets the hull anticlockwise runs anticlockwise,
        // so its trapezoid sum is minus its doubled area.
        if (c != nullptr && cut(-(nx.sum + c->lower(nx.inner_set, at < 0 ? st.next : st.next + 1, v)))) return;
        nx.fan += orientation(pts[path[st.anchor]], pts[path.back()], pts[v]);
        if (at < 0) {
            --nx.inner_left;
            if (cut(boundary.doubled_area - nx.pockets - least[static_cast<std::size_t>(st.next - 1)])) return;
            if (pocket_bound != nullptr) {
                // The growing pocket and the later ones share the points left.
                const pocket_tables& t = *pocket_bound;
                const std::uint32_t left = static_cast<std::uint32_t>(t.sets() - 1) & ~nx.inner_set;
                const std::int64_t chained = t.growing(st.next - 1, left, v) - nx.fan;
                const std::int64_t grown = t.grown[t.at(st.next - 1, nx.pocket_set)] + t.after_within(st.next, left);
                if (cut(boundary.doubled_area - nx.pockets - std::max(chained, grown))) return;
            }
        } else {
            nx.pockets += nx.fan < 0 ? -nx.fan : nx.fan;
            const std::int64_t ahead = nx.inner_left > 0 ? least_after[static_cast<std::size_t>(at)] : 0;
            if (cut(boundary.doubled_area - nx.pockets - ahead)) return;
            if (pocket_bound != nullptr) {
                const std::uint32_t left = static_cast<std::uint32_t>(pocket_bound->sets() - 1) & ~nx.inner_set;
                if (cut(boundary.doubled_area - nx.pockets - pocket_bound->after(at, left))) return;
            }
            if (traps(st, v)) return;
            nx.fan = 0, nx.anchor = path.size(), ++nx.next, nx.pocket_set = 0;
        }
        if (path.crosses(v)) return;
        path.push(v);
        visited[v] = 1;
        if (path.size() < pts.size()) {
            extend(nx);
        } else if (!path.crosses(0)) {
            finish(nx.sum + term(pts[v], pts[0]));
        }
        visited[v] = 0;
        path.pop();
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

// The hull search where it applies, with its completion tables unless at most
// one point lies inside the hull (then the hull bounds leave few orders) or the
// tables would not fit; otherwise the plain search. The order is empty when
// none qualifies; false when the sums might wrap.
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
    pocket_tables pockets;
#ifdef AREAMAX_WITHOUT_POCKET_TABLES
    const bool with_pockets = false;  // the model the tests hold the pocket bounds to
#else
    const bool with_pockets = pocket_tables_fit(inner, sides);
#endif
    if (with_pockets) pockets = build_pocket_tables(q, boundary);
    hull_completions tables;
    const bool with_tables = !with_pockets && inner > 1 && hull_tables_fit(inner, sides);
    if (with_tables) tables = build_hull_completions(q, boundary);
    const std::vector<std::int64_t> least = least_pockets(q, boundary);
    const crossing_table table(q);
    hull_search s{q, with_tables ? &tables : nullptr, with_pockets ? &pockets : nullptr, boundary, least, number, drawn_path{table}};
    const std::uint64_t n = pts.size();
    if ((n - found.corners.size() + 1) * n * n <= quick_budget) s.floor = quick_polygon_area(pts, found);
    s.run();
    order = s.best_order;
    return true;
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
