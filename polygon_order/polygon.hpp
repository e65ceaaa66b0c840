// What both polygon-order programs share: reading the points, the trapezoid
// terms, the check that every sum of n terms is exact in 64 bits, the tables of
// best completions over sets of points, and the walk over every order.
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

// For each state (set of visited points, last point v) of an order that starts
// at point 0, the largest (`hi`) and smallest (`lo`) sum of the terms still to
// come: from v through every unvisited point and back to point 0. Points 1..k
// are bits 0..k-1 of a set. Entry (set, v) is stored with v's own bit dropped
// from the set, v being in it, which halves the table.
template <class T>
struct completions {
    std::uint32_t k = 0;     // points after point 0
    std::size_t half = 0;    // 2^(k-1): sets per last point
    struct range {
        T hi, lo;
    };
    std::vector<range> sums;  // one entry holds both, so a lookup touches one cache line
    std::vector<std::int64_t> first;  // term of the side from point 0 to point v + 1

    std::size_t index(std::uint32_t set, std::uint32_t v) const {
        const std::uint32_t below = set & ((1u << v) - 1);
        return v * half + (below | ((set >> (v + 1)) << v));
    }
    std::int64_t upper(std::uint32_t set, std::uint32_t v) const { return sums[index(set, v)].hi; }
    std::int64_t lower(std::uint32_t set, std::uint32_t v) const { return sums[index(set, v)].lo; }
    // The largest sum of a whole order; reversal negates sums, so this is also
    // the largest |sum| and minus the smallest sum.
    std::int64_t best_order() const {
        std::int64_t best = 0;
        for (std::uint32_t v = 0; v < k; ++v) best = std::max(best, first[v] + sums[v * half].hi);
        return best;
    }
};

// Bytes the two tables may take (32-bit entries fit 26 points).
constexpr std::uint64_t table_budget = std::uint64_t{4} << 30;

template <class T>
bool tables_fit(std::uint32_t n) {
    if (n < 2 || n > 31) return false;
    const std::uint64_t k = n - 1;
    return 2 * k * (std::uint64_t{1} << (k - 1)) * sizeof(T) <= table_budget;
}

// Sets are filled from the full set down, since a state's completion reads the
// states of one more visited point.
template <class T>
completions<T> build_completions(const std::vector<point>& pts) {
    completions<T> c;
    c.k = static_cast<std::uint32_t>(pts.size()) - 1;
    c.half = std::size_t{1} << (c.k - 1);
    const std::uint32_t k = c.k, full = (1u << k) - 1;
    std::vector<T> term_of(std::size_t{k + 1} * (k + 1));
    for (std::uint32_t a = 0; a <= k; ++a)
        for (std::uint32_t b = 0; b <= k; ++b) term_of[a * (k + 1) + b] = static_cast<T>(term(pts[a], pts[b]));
    c.sums.assign(k * c.half, {0, 0});
    std::vector<std::uint32_t> next(k);
    std::vector<T> next_hi(k), next_lo(k);
    for (std::uint32_t set = full; set != 0; --set) {
        const std::uint32_t open = full & ~set;
        std::uint32_t m = 0;
        for (std::uint32_t u = 0; u < k; ++u)
            if (open >> u & 1) {
                const std::size_t at = c.index(set, u);  // state (set + u, u)
                next[m] = u + 1, next_hi[m] = c.sums[at].hi, next_lo[m] = c.sums[at].lo, ++m;
            }
        for (std::uint32_t v = 0; v < k; ++v) {
            if (!(set >> v & 1)) continue;
            const T* from = &term_of[(v + 1) * (k + 1)];
            T h = from[0], l = from[0];  // all visited: the closing side to point 0
            if (m > 0) {
                h = std::numeric_limits<T>::min(), l = std::numeric_limits<T>::max();
                for (std::uint32_t j = 0; j < m; ++j) {
                    h = std::max(h, static_cast<T>(from[next[j]] + next_hi[j]));
                    l = std::min(l, static_cast<T>(from[next[j]] + next_lo[j]));
                }
            }
            const std::size_t at = c.index(set, v);
            c.sums[at] = {h, l};
        }
    }
    for (std::uint32_t v = 0; v < k; ++v) c.first.push_back(term_of[v + 1]);
    return c;
}

// Runs `use` with the completion tables of the narrowest entry type that holds
// every sum exactly; false when the sums are not exact or the tables too big.
template <class F>
bool with_completions(const std::vector<point>& pts, F use) {
    const std::int64_t largest = largest_term(pts);
    const auto n = static_cast<std::uint32_t>(pts.size());
    if (sums_fit<std::int32_t>(largest, n) && tables_fit<std::int32_t>(n)) {
        use(build_completions<std::int32_t>(pts));
        return true;
    }
    if (sums_fit<std::int64_t>(largest, n) && tables_fit<std::int64_t>(n)) {
        use(build_completions<std::int64_t>(pts));
        return true;
    }
    return false;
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
