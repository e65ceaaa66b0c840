// Pockets found one hull side at a time. A simple polygon through all points is
// the hull minus one pocket per hull side, and a pocket of a polygon at least
// as large as some known one has at most the known loss of area. So pockets
// up to a largest area are listed per side, each once, and the search combines
// whole pockets: it never builds the same pocket again for each way the
// earlier sides were filled, and its bound is the least sum of real pockets.
#pragma once

#include <algorithm>
#include <bit>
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

// The triangles a pocket on hull side a-b can be cut into, over corner
// indices (inner indices, then I for a and I + 1 for b): (u, w, v) holds the
// doubled area of the triangle when it is clockwise and holds no other inner
// point inside or on it, else `impossible`. A pocket's inside is on its
// chain's right, so such a triangle can stand outside a pocket on its chain
// side u-v and bring w in.
struct empty_triangles {
    std::uint32_t corners = 0;
    std::vector<std::int64_t> area;

    std::int64_t at(std::uint32_t u, std::uint32_t w, std::uint32_t v) const { return area[(std::size_t{u} * corners + w) * corners + v]; }
};

inline empty_triangles find_empty_triangles(const std::vector<point>& pts, const std::vector<std::uint32_t>& inner, std::uint32_t a,
                                            std::uint32_t b) {
    std::vector<std::uint32_t> corner = inner;
    corner.push_back(a), corner.push_back(b);
    const auto k = static_cast<std::uint32_t>(corner.size());
    empty_triangles t{k, std::vector<std::int64_t>(std::size_t{k} * k * k, impossible)};
    for (std::uint32_t u = 0; u < k; ++u)
        for (std::uint32_t w = 0; w < k; ++w)
            for (std::uint32_t v = 0; v < k; ++v) {
                if (u == w || w == v || u == v) continue;
                const std::int64_t turn = orientation(pts[corner[u]], pts[corner[w]], pts[corner[v]]);
                if (turn >= 0) continue;
                const std::vector<point> triangle{pts[corner[u]], pts[corner[w]], pts[corner[v]]};
                bool empty = true;
                for (std::uint32_t r = 0; r < inner.size() && empty; ++r)
                    if (r != u && r != w && r != v) empty = !inside_or_on(pts[inner[r]], triangle);
                if (empty) t.area[(std::size_t{u} * k + w) * k + v] = -turn;
            }
    return t;
}

constexpr std::uint32_t none = ~std::uint32_t{0};

// Whether sides a-b and c-d, sharing no end, have a point in common: as
// `inter`, but sides on one line meet only where they overlap.
inline bool meets(const point& a, const point& b, const point& c, const point& d) {
    if (!inter(a, b, c, d)) return false;
    if (orientation(a, b, c) != 0 || orientation(a, b, d) != 0) return true;
    auto within = [](const point& p, const point& from, const point& to) {
        return std::min(from, to) <= p && p <= std::max(from, to);  // on the line, (x, y) order is the order along it
    };
    return within(c, a, b) || within(d, a, b) || within(a, c, d);
}

// Whether d lies strictly inside the circle through a, b and c (not on one
// line); exact where every coordinate difference is below 2^30.
inline bool in_circle(const point& a, const point& b, const point& c, const point& d) {
    const wide ax = a.x - d.x, ay = a.y - d.y, bx = b.x - d.x, by = b.y - d.y, cx = c.x - d.x, cy = c.y - d.y;
    const wide det = (ax * ax + ay * ay) * (bx * cy - by * cx) - (bx * bx + by * by) * (ax * cy - ay * cx) +
                     (cx * cx + cy * cy) * (ax * by - ay * bx);
    return orientation(a, b, c) > 0 ? det > 0 : det < 0;
}

// Whether every coordinate difference is below 2^30, so `in_circle` is exact.
inline bool circle_test_exact(const std::vector<point>& pts) {
    const auto [min_x, max_x, min_y, max_y] = bounding_box(pts);
    const std::int64_t below = std::int64_t{1} << 30;
    return as_u(max_x) - as_u(min_x) < as_u(below) && as_u(max_y) - as_u(min_y) < as_u(below);
}

// Builds every pocket on side a-b of doubled area at most `limit` from the
// hull side outward, one triangle at a time. A pocket cut into triangles is a
// tree of them rooted at the hull side: each further triangle stands on a side
// of the chain so far, outside the pocket, and brings in one new inner point.
// So every state is itself a pocket, its area only grows, and the limit cuts
// exactly. Sides are decided in chain order (kept, or built on), so each cut
// into triangles is met once; a pocket cut in several ways is met once per
// way, and the copies are dropped after.
struct pocket_builder {
    const std::vector<point>& pts;
    const crossing_table& table;
    const std::vector<std::uint32_t>& inner;  // the point of each inner index
    const empty_triangles& triangles;
    std::uint32_t a, b;
    std::int64_t limit;
    bool delaunay;  // whether the circle test is exact for these coordinates
    std::uint32_t in = static_cast<std::uint32_t>(inner.size());
    std::vector<std::uint32_t> next = std::vector<std::uint32_t>(in + 2);  // per corner index, the next along the chain
    std::vector<std::uint32_t> opposite = std::vector<std::uint32_t>(in + 2, none);  // of the chain side from each corner, in its triangle
    std::vector<std::uint32_t> open{};  // corners whose chain side is still to decide, the next to decide last
    std::vector<std::uint64_t> drawn = std::vector<std::uint64_t>(table.tabled() ? table.words : 0);  // the chain's sides
    side_pockets found{};

    std::uint32_t point_of(std::uint32_t c) const { return c < in ? inner[c] : c == in ? a : b; }

    void toggle(std::uint32_t u, std::uint32_t v) {
        const std::size_t side = table.side(point_of(u), point_of(v));
        drawn[side / 64] ^= crossing_table::bit(side);
    }
    // Whether side u-v would meet a side of the chain so far other than at a
    // shared end. Sides the chain will replace may lie on one line with it
    // and still stay apart, which `inter` counts as crossing; so the table
    // only says where to look.
    bool crosses(std::uint32_t u, std::uint32_t v) const {
        if (table.tabled()) {
            const std::uint64_t* row = &table.rows[table.side(point_of(u), point_of(v)) * table.words];
            bool flagged = false;
            for (std::size_t w = 0; w < table.words && !flagged; ++w) flagged = (row[w] & drawn[w]) != 0;
            if (!flagged) return false;
        }
        const point& p = pts[point_of(u)];
        const point& q = pts[point_of(v)];
        for (std::uint32_t c = in; c != in + 1; c = next[c])
            if (meets(p, q, pts[point_of(c)], pts[point_of(next[c])])) return true;
        return false;
    }

    // Whether the triangle on side u-v with corner w would make that side a
    // diagonal that fails the circle test with the triangle it belongs to,
    // in a strictly convex four-corner piece: then the pocket is also met cut
    // along the other diagonal. Cutting along such diagonals lowers the
    // piece lifted onto a paraboloid, so it ends, and every pocket is met cut
    // with no such diagonal, once where no four corners share a circle.
    bool flips(std::uint32_t u, std::uint32_t v, std::uint32_t w) const {
        if (!delaunay || opposite[u] == none) return false;
        const point &pu = pts[point_of(u)], &pv = pts[point_of(v)], &pw = pts[point_of(w)], &pp = pts[point_of(opposite[u])];
        const std::int64_t side_u = orientation(pw, pp, pu), side_v = orientation(pw, pp, pv);
        const bool convex = (side_u < 0 && side_v > 0) || (side_u > 0 && side_v < 0);
        return convex && in_circle(pu, pv, pp, pw);
    }

    void decide(std::uint32_t set, std::int64_t area) {
        if (open.empty()) return record(set, area);
        const std::uint32_t u = open.back(), v = next[u], was = opposite[u];
        open.pop_back();
        decide(set, area);  // the side stays
        for (std::uint32_t w = 0; w < in; ++w) {
            if (set >> w & 1) continue;
            const std::int64_t grown = area + triangles.at(u, w, v);
            if (grown > limit || flips(u, v, w) || crosses(u, w) || crosses(w, v)) continue;
            if (table.tabled()) toggle(u, v), toggle(u, w), toggle(w, v);
            next[u] = w, next[w] = v, opposite[u] = v, opposite[w] = u;
            open.push_back(w), open.push_back(u);
            decide(set | 1u << w, grown);
            open.pop_back(), open.pop_back();
            next[u] = v, opposite[u] = was;
            if (table.tabled()) toggle(u, v), toggle(u, w), toggle(w, v);
        }
        open.push_back(u);
    }

    void record(std::uint32_t set, std::int64_t area) {
        if (set == 0) return;
        const auto first = static_cast<std::uint32_t>(found.chain_points.size());
        for (std::uint32_t c = next[in]; c != in + 1; c = next[c]) found.chain_points.push_back(inner[c]);
        found.pockets.push_back({area, set, first, static_cast<std::uint32_t>(found.chain_points.size() - first)});
    }
};

// The pockets as built, each once, smallest area first.
inline side_pockets build_pockets(const std::vector<point>& pts, const crossing_table& table, const std::vector<std::uint32_t>& inner,
                                  std::uint32_t a, std::uint32_t b, std::int64_t limit) {
    const empty_triangles triangles = find_empty_triangles(pts, inner, a, b);
    pocket_builder f{pts, table, inner, triangles, a, b, limit, circle_test_exact(pts)};
    const std::uint32_t in = f.in;
    f.next[in] = in + 1;
    if (table.tabled()) f.toggle(in, in + 1);
    f.open.push_back(in);
    f.decide(0, 0);
    side_pockets& found = f.found;
    const std::uint32_t* points = found.chain_points.data();
    auto chain_before = [&](const pocket_chain& x, const pocket_chain& y) {
        return std::lexicographical_compare(points + x.first, points + x.first + x.length, points + y.first, points + y.first + y.length);
    };
    std::sort(found.pockets.begin(), found.pockets.end(), [&](const pocket_chain& x, const pocket_chain& y) {
        if (x.area != y.area) return x.area < y.area;
        if (x.set != y.set) return x.set < y.set;
        return chain_before(x, y);
    });
    side_pockets once;
    once.pockets.push_back({});
    for (std::size_t i = 0; i < found.pockets.size(); ++i) {
        const pocket_chain& p = found.pockets[i];
        if (i > 0 && p.area == found.pockets[i - 1].area && p.set == found.pockets[i - 1].set && !chain_before(found.pockets[i - 1], p))
            continue;
        once.pockets.push_back({p.area, p.set, static_cast<std::uint32_t>(once.chain_points.size()), p.length});
        for (std::uint32_t k = 0; k < p.length; ++k) once.chain_points.push_back(found.chain_points[p.first + k]);
    }
    return once;
}

// `rest[j * sets + set]`: the least doubled area of pockets listed on sides
// j.. that hold exactly `set` between them, one pocket per side, or
// `impossible` where that is more than `limit`; crossings between pockets are
// ignored, so it bounds what the sides can cost. Side 0 gets only the entry of
// all inner points, the one the search asks for.
inline std::vector<std::int64_t> least_pocket_sums(const std::vector<side_pockets>& sides, std::uint32_t inner_count, std::int64_t limit) {
    const std::size_t sets = std::size_t{1} << inner_count, m = sides.size();
    const auto full = static_cast<std::uint32_t>(sets - 1);
    std::vector<std::int64_t> rest((m + 1) * sets, impossible);
    rest[m * sets] = 0;
    std::vector<std::int64_t> least(sets);
    std::vector<std::uint32_t> coverable{0};  // the sets `next` holds within the limit
    for (std::size_t j = m; j-- > 1;) {
        std::int64_t* here = &rest[j * sets];
        const std::int64_t* next = &rest[(j + 1) * sets];
        std::copy(next, next + sets, here);
        std::fill(least.begin(), least.end(), impossible);
        std::vector<std::uint32_t> distinct;
        for (const pocket_chain& p : sides[j].pockets)
            if (p.set != 0 && least[p.set] == impossible) least[p.set] = p.area, distinct.push_back(p.set);
        double by_subsets = 0;
        for (std::uint32_t set : distinct) by_subsets += static_cast<double>(sets >> std::popcount(set));
        auto offer = [&](std::uint32_t set, std::uint32_t sub) {
            const std::int64_t sum = least[set] + next[sub];
            if (sum <= limit && sum < here[set | sub]) here[set | sub] = sum;
        };
        if (by_subsets <= static_cast<double>(distinct.size()) * static_cast<double>(coverable.size())) {
            for (std::uint32_t set : distinct) {
                const std::uint32_t others = full & ~set;
                // Subsets of `others` in increasing order, so both tables are read forward.
                for (std::uint32_t sub = 0;; sub = ((sub | ~others) + 1) & others) {
                    if (next[sub] != impossible) offer(set, sub);
                    if (sub == others) break;
                }
            }
        } else {
            for (std::uint32_t set : distinct)
                for (std::uint32_t sub : coverable)
                    if ((set & sub) == 0) offer(set, sub);
        }
        coverable.clear();
        for (std::uint32_t set = 0; set < sets; ++set)
            if (here[set] != impossible) coverable.push_back(set);
    }
    std::int64_t root = rest[sets + full];
    for (const pocket_chain& p : sides[0].pockets)
        if (rest[sets + (full & ~p.set)] != impossible) root = std::min(root, p.area + rest[sets + (full & ~p.set)]);
    rest[full] = root <= limit ? root : impossible;
    return rest;
}

}  // namespace polygon
