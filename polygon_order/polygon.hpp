// What both polygon-order programs share: reading the points, the trapezoid
// terms, the check that every sum of n terms is exact in 64 bits, and the walk
// over every order.
// Cost: reading stores 16 bytes per point read; the walk takes O(n! n) time
// in O(n) memory.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numeric>
#include <vector>

#include "io.hpp"
#include "point.hpp"

namespace polygon {

// The instance: `count` points numbered from 0. Reading stops at the first token
// that cannot be read; the points after it are (0, 0) and are not stored, so
// storage grows only with the points actually read.
struct points_read {
    std::uint32_t count = 0;  // 0 also for a count that is not positive or not readable
    std::vector<point> read;  // the points up to and including the failing one
    point at(std::uint32_t i) const { return i < read.size() ? read[i] : point{}; }
};

inline points_read read_points(io::reader& in) {
    points_read p;
    std::int32_t n = 0;
    // An unreadable count gives no points; the reader leaves an out-of-range
    // count at the 32-bit maximum, whose orders could never be run through.
    if (!(in >> n) || n <= 0) return p;
    p.count = static_cast<std::uint32_t>(n);
    while (p.read.size() < p.count) {
        point q;
        in >> q.x >> q.y;
        p.read.push_back(q);
        if (!in) break;
    }
    return p;
}

// Every point at one position: every order qualifies with area 0, so the
// first order, 1..n, is the answer of both programs for any n.
inline bool one_position(const points_read& p) {
    const point first = p.at(0);
    if (p.read.size() < p.count && first != point{}) return false;
    return std::all_of(p.read.begin(), p.read.end(), [&](const point& q) { return q == first; });
}

// The points as one array; only for counts small enough to search.
inline std::vector<point> all_points(const points_read& p) {
    std::vector<point> pts(p.count);
    std::copy(p.read.begin(), p.read.end(), pts.begin());
    return pts;
}

// The trapezoid term of the side from p to q; the terms of a closed order sum
// to twice its signed area. Wraps at 64 bits.
inline std::int64_t term(const point& p, const point& q) {
    return as_s((as_u(q.x) - as_u(p.x)) * (as_u(q.y) + as_u(p.y)));
}

// The largest |term| over all sides, or -1 when some term is not exact in 64 bits.
inline std::int64_t largest_term(const std::vector<point>& pts) {
    std::int64_t largest = 0;
    for (const point& p : pts)
        for (const point& q : pts) {
            std::int64_t dx = 0, sy = 0, t = 0;
            if (__builtin_sub_overflow(q.x, p.x, &dx) || __builtin_add_overflow(q.y, p.y, &sy) ||
                __builtin_mul_overflow(dx, sy, &t) || t == std::numeric_limits<std::int64_t>::min())
                return -1;
            largest = std::max(largest, t < 0 ? -t : t);
        }
    return largest;
}

// Whether every sum of up to n terms fits in T, so no partial sum wraps.
template <class T>
bool sums_fit(std::int64_t largest, std::size_t n) {
    return largest >= 0 && largest <= std::numeric_limits<T>::max() / static_cast<std::int64_t>(n);
}

// Every order of the point numbers in ascending lexicographic order, the input
// order first: `visit` sees each one.
template <class F>
void each_order(std::uint32_t count, F visit) {
    std::vector<std::uint32_t> order(count);
    std::iota(order.begin(), order.end(), 0u);
    do visit(order);
    while (std::next_permutation(order.begin(), order.end()));
}

// |trapezoid sum| of the closed order, with wrapping arithmetic.
inline std::int64_t doubled_area(const points_read& p, const std::vector<std::uint32_t>& order) {
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < order.size(); ++i)
        sum += as_u(term(p.at(order[i]), p.at(order[i + 1 < order.size() ? i + 1 : 0])));
    return as_s(sum) < 0 ? as_s(0 - sum) : as_s(sum);
}

// The order line: each point number and a space, then a line end. It ends
// the output, which the end of the run hands over.
inline void write_order(io::writer& out, const std::vector<std::uint32_t>& order) {
    for (std::uint32_t i : order) out << i + 1 << ' ';
    out << '\n';
}

// The order line of the input order, written as it goes, for any count.
inline void write_input_order(io::writer& out, std::uint32_t count) {
    for (std::uint32_t i = 1; i <= count; ++i) out << i << ' ';
    out << '\n';
}

}  // namespace polygon
