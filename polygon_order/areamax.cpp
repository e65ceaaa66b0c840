// Visiting order of all points whose closed polygon has no crossing or touching
// sides and the largest area; the lexicographically first such order is printed.
//
// Method, for distinct points whose hull has an area: every simple polygon
// meets the boundary points in their cyclic order, so it is the hull minus one
// pocket per hull side, closed by a chain of inner points. With two or more
// inner points, pockets are listed per side, each built from the side outward
// one empty triangle at a time, up to a largest area; the search then takes
// one pocket per side in turn, cut by crossings and by a least sum of
// pockets that holds the points left: over every set of inner points up to
// 14 of them, by prices on the points past that (`search_pockets`). Past the
// memory budget it lists fewer pockets and builds the others as it meets
// their side. With at most one inner point, or 64 and more, a search along
// the hull point by point, cut by the hull's area less the pockets closed
// and by the area of a quickly built polygon.
// Otherwise (repeated positions, all on one line) a search over positions:
// orders from point 1 in lexicographic order, each class of orders that only
// swap points at one position met once, mirror orders skipped, cut by
// crossings and by tables over the visits made at each position. Four or
// more distinct points on one line answer "No" at once. Inputs whose sums or
// orientations might wrap, or of more than 4096 points, keep the walk over
// all n! orders. Memory: within `memory_budget` (2 GiB) beside the points.
// Cost: exponential in the points inside the hull. CPU here, seeds 1-5 in a
// 10^6 square: uniform 25 points 0.01-0.19 s, 28 points 0.01-1.5 s, 30 points
// 0.01-13 s (seed 2 slowest; seeds 6-10: 0.85-32 s), 35 points 0.7 s, 20 s
// and three over 150 s; 30 in clumps 0.03-5.8 s (seeds 6-10: up to 9.9 s).
// 18-22 points on and in a square with points on its sides within 0.1 s,
// 4096 on a circle of radius 10^7 0.26 s, 4096 distinct on one line at once.
// Hard: many inner points near one hull side, where every subset of them
// makes a small pocket there (a triangle with 22 uniform inner points 1.6-
// 7.1 s on five seeds, seed 4 slowest, with 22 on a cap over its bottom side
// 7.8 s, peaks up to 757 MiB). Long hulls with 12 inside, on a circle of
// radius 10^6 (seed 1 of each shape
// inside, seeds 1-3 at 1020 points): 1020 points with 12 spread inside
// 0.29-0.37 s and about 85 MiB, near one arc 0.19-0.27 s, in one cluster
// 0.33-1.26 s and up to 254 MiB (its pockets are listed by the million); 500
// points 0.11-0.16 s, 2000 0.54-1.65 s, 4000 1.05-1.99 s and up to 334 MiB.
// Hard: hull points so close that rounding leaves many just inside (29 of
// 760 at random angles: over 60 s).
#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <vector>

#include "budget.hpp"
#include "crossing.hpp"
#include "hull.hpp"
#include "hull_search.hpp"
#ifdef AREAMAX_WITHOUT_POCKETS
#include "hull_tables.hpp"
#endif
#include "int128.hpp"
#include "io.hpp"
#include "pocket_search.hpp"
#include "point.hpp"
#include "polygon.hpp"
#include "positions.hpp"

namespace {

using namespace polygon;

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
// input order of a large count all grow fast with the count). Up to 9 points
// reach the searches with their pocket lists, tables and orders; the walk
// over all orders, for sets whose orientations might wrap, only up to 6.
constexpr std::uint32_t largest_fuzzed = 9;
constexpr std::uint32_t largest_walked_fuzzed = 6;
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

// The search over whole pockets where it applies and fits, or the search
// along the hull (in the tests' model, with its completion tables where they
// fit); without a hull of distinct points the search over positions. The
// order is empty when none qualifies; false when the sums might wrap.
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
    const crossing_table table(q);
    const std::uint64_t n = pts.size();
    const std::int64_t floor = (n - found.corners.size() + 1) * n * n <= quick_budget ? quick_polygon_area(pts, found) : -1;
    memory_account account;
    const hull_sides h = find_sides(q, boundary);
    if (const side_bound bound = pockets_searched ? pocket_search_fits(h, account) : side_bound::not_searched; bound != side_bound::not_searched) {
        order = search_pockets(q, table, boundary, h, number, floor >= 0 ? boundary.doubled_area - floor : -1, bound, account);
        return true;
    }
    const std::vector<std::int64_t> least = least_pockets(q, boundary);
    auto run = [&](const auto& tables) {
        hull_search s{q, tables, boundary, least, number, drawn_path{table}};
        s.floor = floor;
        s.run();
        order = s.found.order;
    };
#ifdef AREAMAX_WITHOUT_POCKETS
    const auto inner = static_cast<std::uint64_t>(std::count(boundary.at.begin(), boundary.at.end(), -1));
    if (inner > 1 && hull_tables_fit(inner, static_cast<std::uint64_t>(boundary.size), account.left)) {
        run(build_hull_completions(q, boundary));
        return true;
    }
#endif
    run(no_completions{});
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
        return std::pair{a.sign * b.sign, int128::u128{a.size} * b.size};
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
#ifdef IO_FUZZ_TARGET
    if (!done && p.count > largest_walked_fuzzed) return;
#endif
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
