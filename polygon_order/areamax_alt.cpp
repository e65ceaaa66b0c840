// Largest polygon area over all visiting orders of the points, crossing sides
// allowed, and the lexicographically first order that reaches it.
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
    std::int64_t best_area = 0;  // doubled
    if (m > 0) {
        do {
            order.push_back(order[0]);  // closing entry: back to the first point
            std::uint64_t sum = 0;      // trapezoid sum, twice the signed area
            for (std::size_t i = 0; i < m; ++i) {
                const point& p = order[i].second;
                const point& q = order[i + 1].second;
                sum += (as_u(q.x) - as_u(p.x)) * (as_u(q.y) + as_u(p.y));
            }
            const std::int64_t area = as_s(sum) < 0 ? as_s(0 - sum) : as_s(sum);
            // Strictly larger only: the first order of the largest area is kept.
            if (best_area < area) {
                best = order;
                best_area = area;
            }
            order.pop_back();
        } while (std::next_permutation(order.begin(), order.end()));
    }

    std::cout << (best_area >> 1);
    if (best_area & 1) std::cout << ".5";
    std::cout << '\n';
    // No improvement means every area was 0; the input order came first then.
    for (std::size_t i = 0; i < m; ++i) std::cout << (best.empty() ? order[i].first : best[i].first) + 1 << ' ';
    std::cout << '\n' << std::flush;
}

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::cout << std::fixed << std::setprecision(15);
    solve();
    return 0;
}
