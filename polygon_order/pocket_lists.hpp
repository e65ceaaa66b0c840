// Pockets found one hull side at a time. A simple polygon through all points is
// the hull minus one pocket per hull side, and a pocket of a polygon at least
// as large as some known one has at most the known loss of area. So every
// pocket within that loss is listed per side, once, and the search combines
// whole pockets: it never builds the same pocket again for each way the
// earlier sides were filled, and its bound is the least sum of real pockets.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "crossing.hpp"
#include "hull.hpp"
#include "point.hpp"

namespace polygon {

// A pocket on one side: its doubled area, its inner points as a set over
// inner indices, and its chain (points strictly between the side's ends).
struct pocket_chain {
    std::int64_t area = 0;
    std::uint32_t set = 0;
    std::uint32_t first = 0;  // the chain is `chain_points[first, first + length)`
    std::uint32_t length = 0;
};

struct side_pockets {
    std::vector<pocket_chain> pockets;  // smallest area first; the empty pocket (the side itself) first of all
    std::vector<std::uint32_t> chain_points;
};

// Per inner point set, the least doubled area of an empty-triangle build of a
// pocket on side a-b through a superset of it (`impossible` where none is):
// a pocket still growing can take points and shrink by it, so only the least
// over what it may become bounds it.
inline std::vector<std::int64_t> growing_pocket_floor(const std::vector<point>& pts, const std::vector<std::uint32_t>& inner,
                                                      std::uint32_t a, std::uint32_t b) {
    const auto in = static_cast<std::uint32_t>(inner.size());
    const std::size_t sets = std::size_t{1} << in;
    std::vector<std::int64_t> floor = introduction_floor(introductions(pts, inner, a, b), sets);
    least_over_supersets(floor.data(), in);
    return floor;
}

// The triangles a pocket on hull side a-b is cut into, over corner indices
// (inner indices, then I for a and I + 1 for b). Each side of the pocket lies
// in one triangle on its right (the pocket's inside), and two sides share one
// only as an ear: a triangle of two consecutive sides. So the least empty
// triangle on each side's right, summed, with consecutive sides paired where
// their ear is an empty clockwise triangle and counted at its area, bounds the
// pocket's area.
struct side_triangles {
    std::uint32_t corners = 0;
    std::vector<std::int64_t> least;  // (from, to): on the side's right, any third corner
    std::vector<std::int64_t> ears;   // (u, v, w): the triangle, when empty and clockwise

    std::int64_t at(std::uint32_t from, std::uint32_t to) const { return least[std::size_t{from} * corners + to]; }
    std::int64_t ear(std::uint32_t u, std::uint32_t v, std::uint32_t w) const {
        return ears[(std::size_t{u} * corners + v) * corners + w];
    }
};

inline side_triangles least_side_triangles(const std::vector<point>& pts, const std::vector<std::uint32_t>& inner, std::uint32_t a,
                                           std::uint32_t b) {
    std::vector<std::uint32_t> corner = inner;
    corner.push_back(a), corner.push_back(b);
    const auto k = static_cast<std::uint32_t>(corner.size());
    side_triangles t{k, std::vector<std::int64_t>(std::size_t{k} * k, impossible),
                     std::vector<std::int64_t>(std::size_t{k} * k * k, impossible)};
    for (std::uint32_t u = 0; u < k; ++u)
        for (std::uint32_t v = 0; v < k; ++v)
            for (std::uint32_t w = 0; w < k; ++w) {
                if (u == v || v == w || u == w) continue;
                const std::int64_t turn = orientation(pts[corner[u]], pts[corner[v]], pts[corner[w]]);
                if (turn >= 0) continue;
                const std::vector<point> triangle{pts[corner[u]], pts[corner[v]], pts[corner[w]]};
                bool empty = true;
                for (std::uint32_t r = 0; r < inner.size() && empty; ++r)
                    if (r != u && r != v && r != w) empty = !inside_or_on(pts[inner[r]], triangle);
                if (!empty) continue;
                t.ears[(std::size_t{u} * k + v) * k + w] = -turn;
                t.least[std::size_t{u} * k + v] = std::min(t.least[std::size_t{u} * k + v], -turn);
            }
    return t;
}

// Lists every pocket on side a-b of doubled area at most `limit` whose chain
// does not cross itself and which holds no other inner point inside or on it.
// The chain runs from a through inner points to b; the polygon keeps its
// interior on the left, so the pocket, a, chain, b, turns clockwise.
struct pocket_finder {
    const std::vector<point>& pts;
    const std::vector<std::uint32_t>& inner;  // the point of each inner index
    const std::vector<std::int64_t>& floor;   // of the growing pocket, per set
    const side_triangles& triangles;
    std::uint32_t a, b;
    std::int64_t limit;
    drawn_path chain;
    side_pockets found{};
    std::vector<point> corners{};  // scratch: the closed pocket

    // `before`, `last`: the corner indices of the chain's last two points
    // (b before a at the start). `upto_before`, `upto_last`: the bound over
    // the hull side and the chain's sides up to the one ending at each.
    void grow(std::uint32_t set, std::uint32_t before, std::uint32_t last, std::int64_t fan, std::int64_t upto_before,
              std::int64_t upto_last) {
        const std::uint32_t v = chain.back();
        if (set != 0) close(set, fan + orientation(pts[a], pts[v], pts[b]));
        for (std::uint32_t u = 0; u < inner.size(); ++u) {
            const std::uint32_t wider = set | 1u << u;
            if (wider == set || floor[wider] > limit) continue;
            const std::int64_t upto_u = std::min(upto_last + triangles.at(last, u), upto_before + triangles.ear(before, last, u));
            if (upto_u > limit || chain.crosses(inner[u])) continue;
            chain.push(inner[u]);
            grow(wider, last, u, fan + orientation(pts[a], pts[v], pts[inner[u]]), upto_last, upto_u);
            chain.pop();
        }
    }

    void close(std::uint32_t set, std::int64_t turned) {
        const std::int64_t area = -turned;
        if (area <= 0 || area > limit || chain.crosses(b)) return;
        corners.clear();
        for (std::size_t i = 0; i < chain.size(); ++i) corners.push_back(pts[chain[i]]);
        corners.push_back(pts[b]);
        for (std::uint32_t u = 0; u < inner.size(); ++u)
            if (!(set >> u & 1) && inside_or_on(pts[inner[u]], corners)) return;
        const auto first = static_cast<std::uint32_t>(found.chain_points.size());
        for (std::size_t i = 1; i < chain.size(); ++i) found.chain_points.push_back(chain[i]);
        found.pockets.push_back({area, set, first, static_cast<std::uint32_t>(chain.size() - 1)});
    }
};

inline side_pockets find_pockets(const std::vector<point>& pts, const crossing_table& table, const std::vector<std::uint32_t>& inner,
                                 const std::vector<std::int64_t>& floor,
                                 std::uint32_t a, std::uint32_t b, std::int64_t limit) {
    const side_triangles triangles = least_side_triangles(pts, inner, a, b);
    const auto in = static_cast<std::uint32_t>(inner.size());
    pocket_finder f{pts, inner, floor, triangles, a, b, limit, drawn_path{table, {a}}};
    f.found.pockets.push_back({});
    const std::int64_t hull_side = triangles.at(in + 1, in);
    if (hull_side <= limit) f.grow(0, in + 1, in, 0, 0, hull_side);
    std::stable_sort(f.found.pockets.begin(), f.found.pockets.end(),
                     [](const pocket_chain& x, const pocket_chain& y) { return x.area < y.area; });
    return std::move(f.found);
}

// `rest[j * sets + set]`: the least doubled area of pockets listed on sides
// j.. that hold exactly `set` between them, one pocket per side; crossings
// between pockets are ignored, so it bounds what the sides can cost.
inline std::vector<std::int64_t> least_pocket_sums(const std::vector<side_pockets>& sides, std::uint32_t inner_count) {
    const std::size_t sets = std::size_t{1} << inner_count, m = sides.size();
    const auto full = static_cast<std::uint32_t>(sets - 1);
    std::vector<std::int64_t> rest((m + 1) * sets, impossible);
    rest[m * sets] = 0;
    std::vector<std::int64_t> least(sets);
    for (std::size_t j = m; j-- > 0;) {
        std::int64_t* here = &rest[j * sets];
        const std::int64_t* next = &rest[(j + 1) * sets];
        std::copy(next, next + sets, here);
        std::fill(least.begin(), least.end(), impossible);
        std::vector<std::uint32_t> distinct;
        for (const pocket_chain& p : sides[j].pockets)
            if (p.set != 0 && least[p.set] == impossible) least[p.set] = p.area, distinct.push_back(p.set);
        for (std::uint32_t set : distinct) {
            const std::uint32_t others = full & ~set;
            for (std::uint32_t sub = others;; sub = (sub - 1) & others) {
                here[set | sub] = std::min({here[set | sub], least[set] + next[sub], impossible});
                if (sub == 0) break;
            }
        }
    }
    return rest;
}

}  // namespace polygon
