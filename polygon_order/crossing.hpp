// Crossing test of two sides and what makes it fast: the orientation of three
// points, the check that orientations are exact, and a table of which sides
// cross which, so an order being built tests a new side with a few word ANDs.
// Cost: the table n^4 / 8 bytes and n^4 / 4 tests, built up to 64 points;
// a path keeps (n + 1) n^2 / 8 bytes of drawn sides.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "int128.hpp"
#include "point.hpp"

namespace polygon {

// Sums of many orientations, and products of coordinate differences, taken
// where 64 bits may not hold them.
using wide_int = int128::i128;

// Twice the signed area of the triangle p, q, r; only its sign is used.
inline std::int64_t orientation(const point& p, const point& q, const point& r) {
    return as_s((as_u(q.x) - as_u(p.x)) * (as_u(r.y) - as_u(p.y)) - (as_u(q.y) - as_u(p.y)) * (as_u(r.x) - as_u(p.x)));
}

inline bool same_side(std::int64_t a, std::int64_t b) { return (a > 0 && b > 0) || (a < 0 && b < 0); }

// Whether side a-b and side c-d count as crossing. Sides sharing an end position
// never do; otherwise they do unless one side lies strictly on one side of the
// other's line, so touching and any four points on one line count as crossing.
inline bool inter(point a, point b, point c, point d) {
    if (a == c || a == d || b == c || b == d) return false;
    if (same_side(orientation(a, b, c), orientation(a, b, d))) return false;
    if (same_side(orientation(c, d, a), orientation(c, d, b))) return false;
    return true;
}

struct box {
    std::int64_t min_x, max_x, min_y, max_y;
};

inline box bounding_box(const std::vector<point>& pts) {
    box b{pts[0].x, pts[0].x, pts[0].y, pts[0].y};
    for (const point& p : pts) {
        b.min_x = std::min(b.min_x, p.x), b.max_x = std::max(b.max_x, p.x);
        b.min_y = std::min(b.min_y, p.y), b.max_y = std::max(b.max_y, p.y);
    }
    return b;
}

// Whether every orientation is exact, so that `inter` is the geometric test
// (an order and its reversal get the same verdict). A triangle in the
// bounding box has at most half its area, so |orientation| <= dx dy; the hull
// and every pocket, each a part of it, have doubled areas up to 2 dx dy. The
// check keeps 2 dx dy within an eighth of the 64-bit range, so that two such
// areas and the `impossible` mark added together still do not wrap; sums of
// more orientations are taken in 128 bits where they are made.
inline bool orientations_exact(const std::vector<point>& pts) {
    const auto [min_x, max_x, min_y, max_y] = bounding_box(pts);
    std::int64_t dx = 0, dy = 0, product = 0;
    return !__builtin_sub_overflow(max_x, min_x, &dx) && !__builtin_sub_overflow(max_y, min_y, &dy) &&
           !__builtin_mul_overflow(dx, dy, &product) && product <= std::numeric_limits<std::int64_t>::max() / 16;
}

// For each side (pair of points, a point with itself too: a side between two
// points at one position), the sides that count as crossing it, as a bit set
// over side numbers: one test per word in place of one `inter` per side. Past
// `largest_tabled` points the table would take n^4 / 8 bytes; then it stays
// empty and each test calls `inter` on the sides drawn.
struct crossing_table {
    static constexpr std::size_t largest_tabled = 64;
    const std::vector<point>& pts;
    std::uint32_t n;
    std::size_t words;
    std::vector<std::uint64_t> rows;

    explicit crossing_table(const std::vector<point>& points)
        : pts(points), n(static_cast<std::uint32_t>(points.size())), words((std::size_t{n} * n + 63) / 64) {
        if (n > largest_tabled) return;
        rows.resize(std::size_t{n} * n * words);
        for (std::uint32_t a = 0; a < n; ++a)
            for (std::uint32_t b = a; b < n; ++b)
                for (std::uint32_t c = 0; c < n; ++c)
                    for (std::uint32_t d = c; d < n; ++d)
                        if (inter(pts[a], pts[b], pts[c], pts[d])) rows[side(a, b) * words + side(c, d) / 64] |= bit(side(c, d));
    }
    bool tabled() const { return !rows.empty(); }
    // Sides are unordered: `inter` gives the same verdict either way round
    // once orientations are exact.
    std::size_t side(std::uint32_t a, std::uint32_t b) const { return a < b ? std::size_t{a} * n + b : std::size_t{b} * n + a; }
    static std::uint64_t bit(std::size_t side) { return std::uint64_t{1} << (side % 64); }
    // Whether side a-b crosses side c-d.
    bool cross(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) const {
        if (!tabled()) return inter(pts[a], pts[b], pts[c], pts[d]);
        return (rows[side(a, b) * words + side(c, d) / 64] & bit(side(c, d))) != 0;
    }
};

// The order being built, with the set of its first d sides for every d (only
// where the crossing table is built). `longest`: the most points an order has,
// more than the table's when points share a position.
struct drawn_path {
    const crossing_table& table;
    std::vector<std::uint32_t> points{0};
    std::size_t longest = table.n;
    std::vector<std::uint64_t> sides = std::vector<std::uint64_t>(table.tabled() ? (longest + 1) * table.words : 0);

    std::size_t size() const { return points.size(); }
    std::uint32_t back() const { return points.back(); }
    std::uint32_t operator[](std::size_t i) const { return points[i]; }

    // Whether the side from the last point to point v crosses an earlier side
    // (its neighbour aside).
    bool crosses(std::uint32_t v) const {
        if (points.size() < 2) return false;
        if (!table.tabled()) {
            const point& a = table.pts[points.back()];
            const point& b = table.pts[v];
            for (std::size_t i = 0; i + 2 < points.size(); ++i)
                if (inter(a, b, table.pts[points[i]], table.pts[points[i + 1]])) return true;
            return false;
        }
        const std::uint64_t* row = &table.rows[table.side(points.back(), v) * table.words];
        const std::uint64_t* drawn = &sides[(points.size() - 2) * table.words];
        for (std::size_t w = 0; w < table.words; ++w)
            if (row[w] & drawn[w]) return true;
        return false;
    }
    void push(std::uint32_t v) {
        if (table.tabled()) {
            const std::size_t level = points.size() * table.words;
            std::copy(sides.begin() + static_cast<std::ptrdiff_t>(level - table.words), sides.begin() + static_cast<std::ptrdiff_t>(level),
                      sides.begin() + static_cast<std::ptrdiff_t>(level));
            const std::size_t side = table.side(points.back(), v);
            sides[level + side / 64] |= crossing_table::bit(side);
        }
        points.push_back(v);
    }
    void pop() { points.pop_back(); }
};

}  // namespace polygon
