// areamax's quickly built polygon, in process: each point is put in where it
// loses least, from the cycle's sum and crossing tests tried from the largest
// area down. The model here puts the point in at every place, tests the
// whole cycle for crossings and sums its area anew, and keeps the first place
// of the largest area; on seeded sets both build polygons of one area.
#include "../polygon_order/hull.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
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

}  // namespace
