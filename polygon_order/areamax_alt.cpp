// Largest polygon area over all visiting orders of the points, crossing sides
// allowed, and the lexicographically first order that reaches it.
//
// Method: every rotation of an order has the same area, so the first best order
// starts at point 1. A branch and bound (area_bound.hpp) finds the best doubled
// area D, then the first order of sum +D, then of sum -D no later than that
// one. Up to 16 points the subset table (subset_table.hpp) gives D and the
// order in a time set by n alone; from 17 to 20 points the branch and bound
// runs first within a budget of work and the table answers only where it
// spends that. Inputs whose sums might wrap keep the walk over all n! orders
// with wrapping arithmetic.
// Cost: up to 16 points O(2^n n^2); at 17 to 20 points the search, at most
// 0.03 s on 40 sets of four shapes at 20 (0.01 s typical), and where the
// budget is spent the table besides: 0.08 s and 43 MiB at 20 (a far point
// beside small ones). From 21 points exponential in the worst case; slowest
// of seeds 1-5 at 40 points: 0.09 s uniform, 0.09 s tight clusters, 0.37 s
// concentric rings, 1.8 s evenly spaced on a circle (0.8-1.8 s: the search
// skips the images of cycles under the set's symmetries; 2.3-3.6 s with one
// point moved off them); at 64: 0.79 s uniform, 0.29 s clusters, 3.2 s rings,
// over 280 s on a circle; uniform 96: 0.7-6.5 s; uniform 128: 2.4-54 s,
// median 3.0 s; on a grid (seeds 1-5) at 60, 70 and 80 points: at most 0.9,
// 7.2 and 54 s; O(n^2) memory and a table of at most 32 MiB (39 MiB peak).
// Past 1024 points, or where sums might wrap, O(n! n).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "io.hpp"
#include "point.hpp"
#include "area_bound.hpp"
#include "polygon.hpp"
#include "subset_table.hpp"

namespace {

using namespace polygon;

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

#ifdef IO_FUZZ_TARGET
// The fuzz target hands at most 9 points to the searches, at most 6 to the
// walk over all orders and only up to 4 to the table, so that short runs
// reach all three.
constexpr std::uint32_t fuzzed_points = 9, walked_points = 6, tabled_points = 4;
#elif defined(AREAMAX_ALT_WITHOUT_TABLE)
// The tests' build of the branch and bound at every count.
constexpr std::uint32_t tabled_points = 0;
#else
constexpr std::uint32_t tabled_points = table_points;
#endif
#ifdef AREAMAX_ALT_TABLE_FIRST
// The tests' build of the subset table wherever it answers, unbudgeted.
constexpr bool searched_first = false;
#else
// Up to tabled_points, the branch and bound within table_budget first.
constexpr bool searched_first = true;
#endif

// Where the subset table would answer too, the branch and bound searches
// first from this many points: below, the table takes under 5 ms, about what
// an ordinary search takes (40 sets of four shapes at 16 points: 4.7 ms by the
// table, 3.9 ms by the search, means of whole runs).
constexpr std::uint32_t searched_points = 17;

// The work the branch and bound may do before the table is built instead: an
// eighth of one table pass, the (n - 1)(n - 2) 2^(n - 3) steps of its inner
// loop, and at least enough_steps. Ordinary sets need less (at 17 to 20
// points, 40 sets of four shapes each: at most 3.9 M steps); a set that spends
// it costs its table and about 10 ms more at 17 to 19 points, 20 ms at 20.
inline std::uint64_t table_budget(std::uint32_t n) {
    constexpr std::uint64_t share = 8, enough_steps = std::uint64_t{1} << 21;
    return std::max((std::uint64_t{n - 1} * (n - 2) << (n - 3)) / share, enough_steps);
}

// The largest |sum| and the first order reaching it, by the subset table or the
// branch and bound; false where a sum might wrap or the count is past the
// search's limit.
bool by_search(const points_read& p, std::int64_t& best, std::vector<std::uint32_t>& order) {
    if (p.count > search_limit) return false;
    const std::vector<point> pts = all_points(p);
    const std::int64_t largest = largest_term(pts);
    if (!sums_fit<std::int64_t>(largest, p.count)) return false;
    const bool tabled = p.count >= 3 && p.count <= tabled_points;
    if (tabled && (!searched_first || p.count < searched_points)) {
        order = best_order_by_table(pts, best);
        return true;
    }
    search_budget budget;
    if (tabled) budget.left = table_budget(p.count);
    const bool found = narrow_duals_fit(largest, p.count) ? best_order_by_bound<std::int64_t>(pts, best, order, budget)
                                                          : best_order_by_bound<wide_dual>(pts, best, order, budget);
    if (!found) order = best_order_by_table(pts, best);
    return true;
}

void solve(const points_read& p, io::writer& out) {
    if (one_position(p)) {
        out << "0\n";
        write_input_order(out, p.count);
        return;
    }
    std::int64_t best = 0;  // doubled area
    std::vector<std::uint32_t> order;
    if (!by_search(p, best, order)) {
#ifdef IO_FUZZ_TARGET
        if (p.count > walked_points) return;
#endif
        order = exhaustive(p, best);
    }
    out << (best >> 1);
    if (best & 1) out << ".5";
    out << '\n';
    // No order above area 0: the input order came first.
    if (order.empty()) write_input_order(out, p.count);
    else write_order(out, order);
}

void run(io::reader& in, io::writer& out) {
    points_read p = read_points(in);
#ifdef IO_FUZZ_TARGET
    if (p.count > fuzzed_points) p.count = fuzzed_points, p.read.resize(std::min<std::size_t>(p.read.size(), fuzzed_points));
#endif
    solve(p, out);
}

}  // namespace

IO_MAIN(run, io::untied)  // writes only after its last read
