// Largest polygon area over all visiting orders of the points, crossing sides
// allowed, and the lexicographically first order that reaches it.
//
// Method: every rotation of an order has the same area, so the first best order
// starts at point 1; tables over (visited set, last point) give the largest and
// smallest sum still to come, the best doubled area D is the largest whole sum,
// and the order is rebuilt point by point, taking the smallest point from which
// +D or -D is still reachable. Inputs whose sums might wrap keep the walk over
// all n! orders with wrapping arithmetic.
// Cost: O(2^n n^2) time, (n-1)2^n bytes of 32-bit tables (4 GiB at most, so 26 points); 22 points in 1 s, 26 in 60 s; beyond, O(n! n).
#include <cstdint>
#include <vector>

#include "io.hpp"
#include "point.hpp"
#include "polygon.hpp"

namespace {

using namespace polygon;

// The lexicographically first order from point 0 whose sum is +best or -best.
template <class T>
std::vector<std::uint32_t> first_best_order(const completions<T>& c, const std::vector<point>& pts,
                                            std::int64_t best) {
    std::vector<std::uint32_t> order{0};
    std::uint32_t set = 0;
    std::int64_t sum = 0;
    while (order.size() < pts.size()) {
        for (std::uint32_t u = 0; u < c.k; ++u) {
            if (set >> u & 1) continue;
            const std::int64_t s = sum + term(pts[order.back()], pts[u + 1]);
            const std::uint32_t with_u = set | 1u << u;
            if (s + c.upper(with_u, u) == best || s + c.lower(with_u, u) == -best) {
                order.push_back(u + 1), set = with_u, sum = s;
                break;
            }
        }
    }
    return order;
}

// The walk over all n! orders: the first strictly largest |wrapped sum|.
std::vector<std::uint32_t> exhaustive(const points_read& p, std::int64_t& best) {
    std::vector<std::uint32_t> best_order;
    best = 0;
    each_order(p.count, [&](const std::vector<std::uint32_t>& order) {
        const std::int64_t area = doubled_area(p, order);
        if (best < area) best = area, best_order = order;
    });
    return best_order;
}

void solve(const points_read& p, io::writer& out) {
    if (one_position(p)) {
        out << "0\n";
        write_input_order(out, p.count);
        return;
    }
    std::int64_t best = 0;  // doubled area
    std::vector<std::uint32_t> order;
    bool done = false;
    if (tables_fit<std::int32_t>(p.count)) {
        const std::vector<point> pts = all_points(p);
        done = with_completions(pts, [&](const auto& c) {
            best = c.best_order();
            order = first_best_order(c, pts, best);
        });
    }
    if (!done) order = exhaustive(p, best);
    out << (best >> 1);
    if (best & 1) out << ".5";
    out << '\n';
    // No order above area 0: the input order came first.
    if (order.empty()) write_input_order(out, p.count);
    else write_order(out, order);
}

void run(io::reader& in, io::writer& out) { solve(read_points(in), out); }

}  // namespace

IO_MAIN(run, io::untied)
