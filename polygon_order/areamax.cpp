// Visiting order of all points whose closed polygon has no crossing or touching
// sides and the largest area; the lexicographically first such order is printed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <vector>

#include "point.hpp"

// Coordinate arithmetic wraps at 64 bits: done unsigned, read back as signed.
std::uint64_t as_u(std::int64_t v) { return static_cast<std::uint64_t>(v); }
std::int64_t as_s(std::uint64_t v) { return static_cast<std::int64_t>(v); }

// Twice the signed area of the triangle p, q, r; only its sign is used.
std::int64_t orientation(const point& p, const point& q, const point& r) {
    return as_s((as_u(q.x) - as_u(p.x)) * (as_u(r.y) - as_u(p.y)) - (as_u(q.y) - as_u(p.y)) * (as_u(r.x) - as_u(p.x)));
}

bool same_side(std::int64_t a, std::int64_t b) { return (a > 0 && b > 0) || (a < 0 && b < 0); }

// Whether side a-b and side c-d count as crossing. Sides sharing an end position
// never do; otherwise they do unless one side lies strictly on one side of the
// other's line, so touching and any four points on one line count as crossing.
bool inter(point a, point b, point c, point d) {
    if (a == c || a == d || b == c || b == d) return false;
    if (same_side(orientation(a, b, c), orientation(a, b, d))) return false;
    if (same_side(orientation(c, d, a), orientation(c, d, b))) return false;
    return true;
}

void solve() {
    std::int32_t n = 0;
    // A count that cannot be read gives no points; the stream would leave an
    // out-of-range count at the 32-bit maximum, whose orders can never be run through.
    if (!(std::cin >> n)) n = 0;
    const std::size_t m = n > 0 ? static_cast<std::size_t>(n) : 0;
    std::vector<numbered_point> order(m);
    order.reserve(m + 1);  // room for the closing entry
    for (std::size_t i = 0; i < m; ++i) {
        std::cin >> order[i].second.x >> order[i].second.y;
        order[i].first = static_cast<std::int32_t>(i);
    }

    std::vector<numbered_point> best;
    std::int64_t best_area = -1;  // -1: no order qualified yet
    if (m == 0) {
        best_area = 0;  // the one empty order: nothing can cross, no area
    } else {
        do {
            order.push_back(order[0]);  // closing entry: back to the first point
            std::uint64_t sum = 0;      // trapezoid sum, twice the signed area
            bool ok = true;
            for (std::size_t i = 0; i < m; ++i) {
                const point& p = order[i].second;
                const point& q = order[i + 1].second;
                sum += (as_u(q.x) - as_u(p.x)) * (as_u(q.y) + as_u(p.y));
                for (std::size_t j = i + 2; j < m; ++j)
                    if (inter(p, q, order[j].second, order[j + 1].second)) ok = false;
            }
            const std::int64_t area = as_s(sum) < 0 ? as_s(0 - sum) : as_s(sum);
            // Strictly larger only: the first order of the largest area is kept.
            if (best_area < area && ok) {
                best = order;
                best_area = area;
            }
            order.pop_back();
        } while (std::next_permutation(order.begin(), order.end()));
    }

    if (best_area == -1) {
        std::cout << "No\n" << std::flush;
        return;
    }
    std::cout << "Yes\n";
    for (std::size_t i = 0; i < m; ++i) std::cout << best[i].first + 1 << ' ';
    std::cout << '\n' << std::flush;
}

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::cout << std::fixed << std::setprecision(15);
    solve();
    return 0;
}
