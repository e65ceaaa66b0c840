// areamax's quickly built polygons, in process: each point is put in where it
// loses least, from the cycle's sum and crossing tests tried from the largest
// area down. The model here puts the point in at every place, tests the
// whole cycle for crossings and sums its area anew, and keeps the first place
// of the largest area; on seeded sets both build polygons of one area. The
// polygons repaired from the prices' choices and the runs moved on them are
// held to their own check: every point once, no two sides that are not
// neighbours crossing, and the area as summed here.
#include "../polygon_order/hull.hpp"
#include "../polygon_order/pocket_search.hpp"
#include "../polygon_order/priced_polygon.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "harness.hpp"

namespace {

using polygon::point;

// The model of `insert_cheapest`.
bool insert_cheapest_model(const std::vector<point>& pts, std::vector<std::uint32_t>& cycle, std::uint32_t p) {
    std::int64_t best = -1;
    std::size_t best_at = 0;
    for (std::size_t k = 0; k < cycle.size(); ++k) {
        cycle.insert(cycle.begin() + static_cast<std::ptrdiff_t>(k) + 1, p);
        if (!polygon::side_crosses(pts, cycle, k) && !polygon::side_crosses(pts, cycle, k + 1)) {
            const std::int64_t area = polygon::cycle_area(pts, cycle);
            if (area > best) best = area, best_at = k;
        }
        cycle.erase(cycle.begin() + static_cast<std::ptrdiff_t>(k) + 1);
    }
    if (best < 0) return false;
    cycle.insert(cycle.begin() + static_cast<std::ptrdiff_t>(best_at) + 1, p);
    return true;
}

// Distinct points in a box of half side `r`: small boxes put many on one line.
std::vector<point> random_points(harness::rng& g, int n, std::int64_t r) {
    std::vector<point> p;
    while (static_cast<int>(p.size()) < n) {
        const point q{harness::uniform(g, -r, r), harness::uniform(g, -r, r)};
        if (std::find(p.begin(), p.end(), q) == p.end()) p.push_back(q);
    }
    return p;
}

// Every point but the hull corners put into the hull, one at a time, by
// both: the same cycle after each, or both stuck at the same point.
TEST(quick_polygon, puts_each_point_where_the_model_does) {
    harness::rng g{401};
    int built = 0;
    for (int round = 0; round < 600; ++round) {
        const std::int64_t r = std::vector<std::int64_t>{6, 1000, 1000000}[static_cast<std::size_t>(round % 3)];
        const std::vector<point> pts = random_points(g, 4 + round % 40, r);
        const polygon::hull_boundary b = polygon::find_boundary(pts);
        if (b.size == 0) continue;
        std::vector<std::uint32_t> fast = b.corners, model = b.corners;
        for (std::uint32_t p = 0; p < pts.size(); ++p) {
            if (std::find(b.corners.begin(), b.corners.end(), p) != b.corners.end()) continue;
            const bool put = polygon::insert_cheapest(pts, fast, p);
            ASSERT_EQ(put, insert_cheapest_model(pts, model, p)) << "round " << round << ", point " << p;
            ASSERT_EQ(fast, model) << "round " << round << ", point " << p;
            if (!put) break;
        }
        ++built;
    }
    EXPECT_GT(built, 500);  // most sets have a hull of positive area
}

// Why `cycle` is no simple polygon through every point of `pts`, or empty:
// each point once, every pair of sides but neighbours tested by `inter`.
std::string polygon_fault(const std::vector<point>& pts, const std::vector<std::uint32_t>& cycle) {
    std::vector<std::uint32_t> sorted = cycle;
    std::sort(sorted.begin(), sorted.end());
    for (std::uint32_t v = 0; v < pts.size(); ++v)
        if (v >= sorted.size() || sorted[v] != v) return "not every point once";
    if (sorted.size() != pts.size()) return "a point twice";
    const std::size_t n = cycle.size();
    auto at = [&](std::size_t i) { return pts[cycle[i % n]]; };
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j)
            if ((i != 0 || j != n - 1) && polygon::inter(at(i), at(i + 1), at(j), at(j + 1)))
                return "sides " + std::to_string(i) + " and " + std::to_string(j) + " cross";
    return "";
}

// Twice the area of the closed order, by the trapezoid sum.
std::int64_t summed_area(const std::vector<point>& pts, const std::vector<std::uint32_t>& cycle) {
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        const point &p = pts[cycle[i]], &q = pts[cycle[(i + 1) % cycle.size()]];
        sum += (q.x - p.x) * (q.y + p.y);
    }
    return sum < 0 ? -sum : sum;
}

// A seeded set of `n` distinct points in a box of half side `small`, 1000
// or 10^6 by turns, with its hull (of no points where it has no area).
struct set_and_hull {
    std::vector<point> pts;
    polygon::hull_boundary b;
};

set_and_hull random_set(harness::rng& g, int round, int n, std::int64_t small) {
    const std::int64_t r = std::vector<std::int64_t>{small, 1000, 1000000}[static_cast<std::size_t>(round % 3)];
    set_and_hull s{random_points(g, n, r), {}};
    s.b = polygon::find_boundary(s.pts);
    return s;
}

// Runs moved on the quick polygon: still a simple polygon through every
// point, never smaller, and now and then larger.
TEST(quick_polygon, moved_runs_keep_a_simple_polygon_through_every_point) {
    harness::rng g{409};
    int moved = 0, larger = 0;
    for (int round = 0; round < 300; ++round) {
        const auto [pts, b] = random_set(g, round, 5 + round % 26, 6);
        if (b.size == 0) continue;
        std::vector<std::uint32_t> cycle = b.corners;
        bool put = true;
        for (std::uint32_t p = 0; p < pts.size() && put; ++p)
            if (std::find(b.corners.begin(), b.corners.end(), p) == b.corners.end()) put = polygon::insert_cheapest(pts, cycle, p);
        if (!put || !polygon_fault(pts, cycle).empty()) continue;
        std::vector<char> fixed(pts.size());
        for (const std::uint32_t c : b.corners) fixed[c] = 1;
        const std::int64_t before = summed_area(pts, cycle);
        polygon::move_runs(pts, fixed, cycle, static_cast<std::uint64_t>(round), 64);
        ASSERT_EQ(polygon_fault(pts, cycle), "") << "round " << round;
        ASSERT_GE(summed_area(pts, cycle), before) << "round " << round;
        ASSERT_EQ(polygon::cycle_area(pts, cycle), summed_area(pts, cycle)) << "round " << round;
        ++moved, larger += summed_area(pts, cycle) > before;
    }
    EXPECT_GT(moved, 200);
    EXPECT_GT(larger, 20);
}

// Every pocket of each side listed, prices drawn at random and the root's
// choice repaired: what comes back is a simple polygon through every point,
// and most choices repair.
TEST(quick_polygon, repaired_choices_are_simple_polygons_through_every_point) {
    harness::rng g{419};
    int tried = 0, repaired = 0;
    for (int round = 0; round < 240; ++round) {
        const auto [pts, b] = random_set(g, round, 6 + round % 9, 8);
        if (b.size == 0) continue;
        const polygon::hull_sides h = polygon::find_sides(pts, b);
        if (h.inner.size() < 2) continue;
        const polygon::crossing_table table(pts);
        polygon::memory_account account;
        const std::size_t m = h.on_boundary.size();
        std::vector<polygon::side_pockets> sides(m);
        polygon::keep_every_pocket every;
        for (std::size_t j = 0; j < m; ++j) {
            const std::uint32_t from = h.on_boundary[j], to = h.on_boundary[(j + 1) % m];
            const polygon::empty_triangles t = polygon::find_empty_triangles(pts, h.inner, from, to);
            ASSERT_TRUE(polygon::list_pockets(pts, table, h.inner, t, from, to, b.doubled_area, every, account, sides[j]));
        }
        polygon::priced_bound prices;
        prices.sides = m, prices.inner_count = static_cast<std::uint32_t>(h.inner.size()), prices.runs = &h.runs;
        prices.beyond.assign(m, polygon::impossible);
        for (std::size_t i = 0; i < h.inner.size(); ++i) prices.price.push_back(harness::uniform(g, -b.doubled_area / 8, b.doubled_area / 8));
        std::vector<char> fixed(pts.size());
        for (const std::uint32_t v : h.on_boundary) fixed[v] = 1;
        const std::vector<std::uint32_t> cycle =
            polygon::polygon_from_choice(pts, h.on_boundary, h.inner, fixed, sides, prices, polygon::choose_at_root(sides, prices));
        ++tried;
        if (cycle.empty()) continue;
        ASSERT_EQ(polygon_fault(pts, cycle), "") << "round " << round;
        ++repaired;
    }
    EXPECT_GT(tried, 150);
    EXPECT_GT(repaired, tried / 2);
}

}  // namespace
