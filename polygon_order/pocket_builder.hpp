// Pockets on one hull side built from the side outward, one empty triangle at
// a time: each state of the build is itself a pocket, so an area limit cuts
// exactly. What each pocket met becomes is left to a sink: stored in a list,
// or searched on at once where the lists would pass the memory budget.
// Cost: per side (I + 2)^3 triangle tests of I points each, and up to
// 16 (I + 2)^2 I bytes, then a step per pocket met, and with a cut up to
// (I + 1)^2 more per state that passes it; limit: at most 63 inner points (sets are 64-bit).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "crossing.hpp"
#include "hull.hpp"
#include "point.hpp"

namespace polygon {

// The triangles a pocket on hull side a-b can be cut into, over corner
// indices (inner indices, then I for a and I + 1 for b): for each chain side
// u-v, the inner points w such that (u, w, v) is clockwise and holds no other
// inner point inside or on it, by rising doubled area. A pocket's inside is
// on its chain's right, so such a triangle can stand outside a pocket on its
// chain side u-v and bring w in; in order of area, the first past the limit
// ends the choice.
struct empty_triangles {
    struct corner {
        std::int64_t area;
        std::uint32_t w;
    };
    std::uint32_t corners = 0;
    std::vector<std::uint32_t> start;  // per (u, v): where its triangles begin in `by_area`
    std::vector<corner> by_area;

    const corner* begin(std::uint32_t u, std::uint32_t v) const { return by_area.data() + start[std::size_t{u} * corners + v]; }
    const corner* end(std::uint32_t u, std::uint32_t v) const { return by_area.data() + start[std::size_t{u} * corners + v + 1]; }
};

// Bytes `find_empty_triangles` takes at most for I inner points.
inline std::uint64_t empty_triangles_bytes(std::uint64_t inner_count) {
    const std::uint64_t k = inner_count + 2;
    return k * k * inner_count * sizeof(empty_triangles::corner) + (k * k + 1) * sizeof(std::uint32_t);
}

inline empty_triangles find_empty_triangles(const std::vector<point>& pts, const std::vector<std::uint32_t>& inner, std::uint32_t a,
                                            std::uint32_t b) {
    std::vector<std::uint32_t> corner = inner;
    corner.push_back(a), corner.push_back(b);
    const auto k = static_cast<std::uint32_t>(corner.size()), in = static_cast<std::uint32_t>(inner.size());
    empty_triangles t{k, {0}, {}};
    for (std::uint32_t u = 0; u < k; ++u)
        for (std::uint32_t v = 0; v < k; ++v) {
            const std::size_t from = t.by_area.size();
            for (std::uint32_t w = 0; w < in && u != v; ++w) {
                if (u == w || w == v) continue;
                const std::int64_t turn = orientation(pts[corner[u]], pts[corner[w]], pts[corner[v]]);
                if (turn < 0 && triangle_empty(pts, inner, corner[u], corner[w], corner[v])) t.by_area.push_back({-turn, w});
            }
            std::sort(t.by_area.begin() + static_cast<std::ptrdiff_t>(from), t.by_area.end(),
                      [](const empty_triangles::corner& x, const empty_triangles::corner& y) { return x.area < y.area || (x.area == y.area && x.w < y.w); });
            t.start.push_back(static_cast<std::uint32_t>(t.by_area.size()));
        }
    t.by_area.shrink_to_fit();
    return t;
}

// A set of inner points, by inner index: up to 63 of them.
using inner_set = std::uint64_t;

// The set of the first n inner points.
inline inner_set first_inner(std::size_t n) { return (inner_set{1} << n) - 1; }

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
    const wide_int ax = a.x - d.x, ay = a.y - d.y, bx = b.x - d.x, by = b.y - d.y, cx = c.x - d.x, cy = c.y - d.y;
    const wide_int det = (ax * ax + ay * ay) * (bx * cy - by * cx) - (bx * bx + by * by) * (ax * cy - ay * cx) +
                     (cx * cx + cy * cy) * (ax * by - ay * bx);
    return orientation(a, b, c) > 0 ? det > 0 : det < 0;
}

// Whether every coordinate difference is below 2^30, so `in_circle` is exact.
inline bool circle_test_exact(const std::vector<point>& pts) {
    const auto [min_x, max_x, min_y, max_y] = bounding_box(pts);
    const std::int64_t below = std::int64_t{1} << 30;
    return as_u(max_x) - as_u(min_x) < as_u(below) && as_u(max_y) - as_u(min_y) < as_u(below);
}

// What lets a build pass by the growths of no use. A pocket's reduced area
// (area less the prices of its points) is the sum over its triangles of the
// triangle's area less its new corner's price. What a state still grows on
// an open chain side e is a tree of empty triangles standing on e, and one of
// d triangles adds at least `growth[e * (I + 1) + d]` (see `make_cut`). The
// trees on the open sides bring distinct points, so a pocket the state leads
// to, with d points more, has reduced area at least the state's plus the
// least sum of growth(e_i, d_i) over the open sides, d_i adding up to d. It
// passes the filter only where that plus `others[I - c - d]` (c the state's
// points) is at most `room`, so where the least over d, that is the least sum
// over the open sides and the other hull sides with counts adding up to
// I - c, passes the room less the state's reduced area, none is of use.
struct growth_cut {
    const std::int64_t* price = nullptr;  // per inner index
    std::uint32_t width = 0;              // I + 1: counts 0..I
    std::vector<std::int64_t> growth;     // per chain side u * corners + v, then count; `growth_cap` where no tree has it
    std::vector<std::uint32_t> reach;     // per chain side: the largest count of a tree
    // Per triangle (u, w, v) of the side's list, by its place there, then
    // count: the least growth of trees on w-v and u-w together, and the
    // largest count of such a pair.
    std::vector<std::int64_t> pair;
    std::vector<std::uint32_t> pair_reach;
    std::vector<std::int64_t> others;     // per count the other hull sides hold: the least they cost
    std::int64_t room = 0;
    // False where the prices spread past `cut_scale`: then nothing is passed by.
    bool cuts = false;
    // Where set, the tables are still to be made, by this, once a build
    // proves long (`uncut_states`).
    std::function<void(growth_cut&)> make{};
};

// Bounds that make the cut's sums fit: it serves builds within limits up to
// `cut_scale`, and prices whose absolute values add up to at most that. Then
// every real sum it bounds (a growth, and what the other sides cost, on
// distinct points) lies within plus or minus 2^60, so its entries are held
// there, at `growth_cap`, and any two of them add up within 64 bits.
constexpr std::int64_t cut_scale = std::int64_t{1} << 54;
constexpr std::int64_t growth_cap = std::int64_t{1} << 60;

inline std::int64_t within_cap(std::int64_t v) { return std::clamp(v, -growth_cap, growth_cap); }

constexpr std::uint64_t cut_trial_states = std::uint64_t{1} << 20;
// A build meets up to this many states before its cut's tables are made:
// below it they cost more than they save; past it the build starts again
// with them.
#ifdef AREAMAX_PRICED_BOUND
constexpr std::uint64_t uncut_states = 0;  // for the tests: every build with a cut starts again with its tables at once
#else
constexpr std::uint64_t uncut_states = std::uint64_t{1} << 17;
#endif
constexpr std::uint64_t cut_share_least = 8;

// Builds every pocket on side a-b of doubled area at most `limit` from the
// hull side outward, one triangle at a time. A pocket cut into triangles is a
// tree of them rooted at the hull side: each further triangle stands on a side
// of the chain so far, outside the pocket, and brings in one new inner point.
// So every state is itself a pocket, its area only grows, and the limit cuts
// exactly. Sides are decided in chain order (kept, or built on), so each cut
// into triangles is met once; a pocket cut in several ways is met once per
// way, and the copies are dropped after.
template <class Sink>
struct pocket_builder {
    const std::vector<point>& pts;
    const crossing_table& table;
    const std::vector<std::uint32_t>& inner;  // the point of each inner index
    const empty_triangles& triangles;
    std::uint32_t a, b;
    std::int64_t limit;
    bool circle_exact;       // whether the circle test is exact for these coordinates
    inner_set allowed;      // the inner indices a chain may take
    Sink& sink;             // given each pocket met (set, area, a call for its chain); false stops the build
    bool stopped = false;
    std::uint32_t in = static_cast<std::uint32_t>(inner.size());
    std::vector<std::uint32_t> next = std::vector<std::uint32_t>(in + 2);  // per corner index, the next along the chain
    std::vector<std::uint32_t> opposite = std::vector<std::uint32_t>(in + 2, none);  // of the chain side from each corner, in its triangle
    std::vector<std::uint32_t> open{};  // corners whose chain side is still to decide, the next to decide last
    std::vector<std::uint64_t> drawn = std::vector<std::uint64_t>(table.tabled() ? table.words : 0);  // the chain's sides
    std::vector<std::uint32_t> chain{};  // scratch: the chain of the pocket met
    const growth_cut* cut = nullptr;     // where set, growths of no use are passed by
    std::int64_t least_cut = impossible;  // the least area of a state passed by
    // Per depth s of `open`, then count n: with the cut, the least the trees
    // on open[0, s) and the other hull sides add, holding n points between
    // them; `saved` keeps, per call nested in `decide`, what its caller left
    // at its depth.
    std::vector<std::int64_t> floors{}, saved{};
    std::size_t nested = 0;
    // Where the cut passes by few states it only costs: it is kept while it
    // passes by at least one in `cut_share_least` of each `cut_trial_states`
    // met (meeting more states is never wrong).
    bool cut_on = false;
    std::uint64_t seen = 0, passed_by = 0;
    std::uint64_t states_left = std::numeric_limits<std::uint64_t>::max();  // past them the build stops, `out_of_states`
    bool out_of_states = false;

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
        if (!circle_exact || opposite[u] == none) return false;
        const point &pu = pts[point_of(u)], &pv = pts[point_of(v)], &pw = pts[point_of(w)], &pp = pts[point_of(opposite[u])];
        const std::int64_t side_u = orientation(pw, pp, pu), side_v = orientation(pw, pp, pv);
        const bool convex = (side_u < 0 && side_v > 0) || (side_u > 0 && side_v < 0);
        return convex && in_circle(pu, pv, pp, pw);
    }

    bool pruning() const { return cut != nullptr && cut->cuts && limit <= cut_scale; }

    // Whether the cut is still kept, as `cut_on` tells, once more state met.
    bool still_cutting() {
        if (!cut_on) return false;
        if (++seen % cut_trial_states == 0) cut_on = passed_by * cut_share_least >= cut_trial_states, passed_by = 0;
        return cut_on;
    }

    std::size_t side_at(std::uint32_t u, std::uint32_t v) const { return std::size_t{u} * triangles.corners + v; }

    // floors[to] = floors[to - 1] joined with the trees on chain side e, for
    // counts up to `left`.
    void join(std::size_t to, std::size_t e, std::uint32_t left) {
        const std::size_t w = cut->width;
        const std::int64_t* from = &floors[(to - 1) * w];
        const std::int64_t* g = &cut->growth[e * w];
        std::int64_t* out = &floors[to * w];
        const std::uint32_t reach = cut->reach[e];
        for (std::uint32_t d = 0; d <= left; ++d) {
            std::int64_t least = growth_cap;
            for (std::uint32_t c = 0; c <= std::min(d, reach); ++c) least = std::min(least, from[d - c] + g[c]);
            out[d] = within_cap(least);
        }
    }

    // The entry at `left` of floors[at] joined with `g` up to `reach`.
    std::int64_t joined_at(std::size_t at, const std::int64_t* g, std::uint32_t reach, std::uint32_t left) const {
        const std::int64_t* from = &floors[at * cut->width];
        std::int64_t least = growth_cap;
        for (std::uint32_t c = 0; c <= std::min(left, reach); ++c) least = std::min(least, from[left - c] + g[c]);
        return within_cap(least);
    }
    // With the trees on the two chain sides triangle `t` of the list makes.
    std::int64_t paired_at(std::size_t at, std::size_t t, std::uint32_t left) const {
        return joined_at(at, &cut->pair[t * cut->width], cut->pair_reach[t], left);
    }

    // With a cut: `reduced` the area so far less the prices of its points,
    // `rest` the least the open sides and the other hull sides add (floors),
    // and `fresh` whether the floors below the last open side are still to
    // be made: only states that pass need them.
    void decide(inner_set set, std::int64_t area, std::uint32_t count, std::int64_t reduced, std::int64_t rest, bool fresh) {
        if (stopped) return;
        if (states_left-- == 0) {
            stopped = out_of_states = true;
            return;
        }
        const bool prune = still_cutting();
        if (prune && reduced + rest > cut->room) {
            least_cut = std::min(least_cut, area), ++passed_by;
            return;
        }
        if (open.empty()) return record(set, area);
        const std::size_t depth = open.size(), width = prune ? cut->width : 0;
        const std::uint32_t u = open.back(), v = next[u], was = opposite[u], left = in - count;
        if (prune && fresh) join(depth - 1, side_at(open[depth - 2], next[open[depth - 2]]), left);
        const std::size_t level = nested++;
        if (prune) std::copy_n(&floors[depth * width], left, &saved[level * width]);  // the calls below write only counts below `left` there
        open.pop_back();
        decide(set, area, count, reduced, prune ? floors[(depth - 1) * width + left] : 0, false);  // the side stays
        for (const empty_triangles::corner* t = triangles.begin(u, v); t != triangles.end(u, v); ++t) {
            const std::int64_t grown = area + t->area;
            if (grown > limit) break;
            const std::uint32_t w = t->w;
            if ((set >> w & 1) != 0 || (allowed >> w & 1) == 0 || flips(u, v, w) || crosses(u, w) || crosses(w, v)) continue;
            if (table.tabled()) toggle(u, v), toggle(u, w), toggle(w, v);
            next[u] = w, next[w] = v, opposite[u] = v, opposite[w] = u;
            open.push_back(w), open.push_back(u);
            const std::int64_t more = prune ? paired_at(depth - 1, static_cast<std::size_t>(t - triangles.by_area.data()), left - 1) : 0;
            decide(set | inner_set{1} << w, grown, count + 1, prune ? reduced + t->area - cut->price[w] : 0, more, prune);
            open.pop_back(), open.pop_back();
            next[u] = v, opposite[u] = was;
            if (table.tabled()) toggle(u, v), toggle(u, w), toggle(w, v);
        }
        if (prune) std::copy_n(&saved[level * width], left, &floors[depth * width]);
        open.push_back(u);
        --nested;
    }

    // The sink asks for the chain (points strictly between the side's ends)
    // only for the pockets it keeps: most are looked at and passed by.
    void record(inner_set set, std::int64_t area) {
        if (set == 0) return;
        auto chain_of = [&]() -> const std::vector<std::uint32_t>& {
            chain.clear();
            for (std::uint32_t c = next[in]; c != in + 1; c = next[c]) chain.push_back(inner[c]);
            return chain;
        };
        stopped = !sink(set, area, chain_of);
    }

    // Meets every pocket on the side within the limit.
    void run() {
        next[in] = in + 1;
        if (table.tabled()) toggle(in, in + 1);
        open.push_back(in);
        std::int64_t rest = 0;
        cut_on = pruning();
        if (cut_on) {
            // A depth per chain side, one per point and one more; calls nest
            // once per point taken and once per side kept.
            const std::size_t w = cut->width;
            floors.assign((in + 2) * w, growth_cap), saved.assign((2 * in + 3) * w, growth_cap);
            for (std::size_t c = 0; c < w; ++c) floors[c] = within_cap(cut->others[c]);
            const std::size_t e = side_at(in, in + 1);
            rest = joined_at(0, &cut->growth[e * w], cut->reach[e], in);
        }
        decide(0, 0, 0, 0, rest, false);
    }
};

// Spelled out for compilers without deduction for aggregates.
template <class Sink>
pocket_builder(const std::vector<point>&, const crossing_table&, const std::vector<std::uint32_t>&, const empty_triangles&, std::uint32_t,
               std::uint32_t, std::int64_t, bool, inner_set, Sink&) -> pocket_builder<Sink>;

}  // namespace polygon
