// A simple polygon built from the pockets the prices choose at the root, as a
// better polygon known early: the bound's choice takes one pocket per side,
// but two sides may take one point and pockets may cross, so the chosen ones
// are taken greedily, least reduced area first, each only where it shares no
// point with those taken and crosses none of the polygon's sides; the points
// left are put in one at a time where the polygon loses least, then each is
// moved while that gains; on the best polygon of a round, runs of points are
// taken out and put back (`move_runs`). Only a polygon that passes the full
// crossing test is handed back. Cost: per polygon, up to m pockets tried at
// n per chain side each, then I^2 n^2 for the points put in and n^3 per pass
// of moves; the repairs and run moves per round grow with its listed pockets.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "hull.hpp"
#include "pocket_lists.hpp"
#include "point.hpp"
#include "priced_bound.hpp"

namespace polygon {

// The closed order of the hull's boundary points with, on each side j, the
// chain of its pocket `taken[j]` (0: the side kept).
inline std::vector<std::uint32_t> cycle_with(const std::vector<std::uint32_t>& on_boundary, const std::vector<side_pockets>& sides,
                                             const std::vector<std::int64_t>& taken) {
    std::vector<std::uint32_t> cycle;
    for (std::size_t j = 0; j < on_boundary.size(); ++j) {
        cycle.push_back(on_boundary[j]);
        const pocket_chain& p = sides[j].pockets[static_cast<std::size_t>(taken[j])];
        cycle.insert(cycle.end(), sides[j].chain_points.begin() + p.first, sides[j].chain_points.begin() + p.first + p.length);
    }
    return cycle;
}

// Puts in the point of `left` whose best place keeps the largest area, until
// none is left; false when one has no place that keeps the polygon simple.
inline bool insert_all(const std::vector<point>& pts, std::vector<std::uint32_t>& cycle, std::vector<std::uint32_t> left) {
    while (!left.empty()) {
        std::size_t best = left.size();
        std::vector<std::uint32_t> best_cycle;
        for (std::size_t i = 0; i < left.size(); ++i) {
            std::vector<std::uint32_t> tried = cycle;
            if (insert_cheapest(pts, tried, left[i]) && (best == left.size() || cycle_area(pts, tried) > cycle_area(pts, best_cycle)))
                best = i, best_cycle = std::move(tried);
        }
        if (best == left.size()) return false;
        cycle = std::move(best_cycle);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(best));
    }
    return true;
}

// Moves that take a run of points out and put them back one at a time:
// up to `longest_taken` consecutive points not `fixed`, from a place drawn
// by a seeded generator, so that the same input always gets the same moves.
constexpr std::size_t longest_taken = 6;

inline std::uint64_t next_draw(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

// Takes `tries` such moves on the simple polygon `cycle`, each kept where the
// polygon stays simple and gains area; the points go back where the polygon
// loses least (`insert_all`), then each is moved while that gains.
inline void move_runs(const std::vector<point>& pts, const std::vector<char>& fixed, std::vector<std::uint32_t>& cycle, std::uint64_t state,
                      std::size_t tries) {
    std::int64_t area = cycle_area(pts, cycle);
    for (std::size_t t = 0; t < tries; ++t) {
        const std::size_t n = cycle.size();
        const std::size_t start = next_draw(state) % n, longest = 1 + next_draw(state) % longest_taken;
        std::vector<std::uint32_t> run, rest;
        for (std::size_t k = 0; k < n; ++k) {
            const std::uint32_t v = cycle[(start + k) % n];
            if (k == run.size() && run.size() < longest && !fixed[v]) run.push_back(v);
            else rest.push_back(v);
        }
        if (run.empty() || side_crosses(pts, rest, rest.size() - 1) || !insert_all(pts, rest, run)) continue;
        reinsert_each(pts, fixed, rest);
        if (const std::int64_t a = cycle_area(pts, rest); a > area && cycle_simple(pts, rest)) cycle = std::move(rest), area = a;
    }
}

// The polygon from `choice` on points `pts` (inner points `inner`, boundary
// points `on_boundary` in order, `fixed` marking those): its closed order, or
// empty where the repair gets stuck or the result is not simple.
inline std::vector<std::uint32_t> polygon_from_choice(const std::vector<point>& pts, const std::vector<std::uint32_t>& on_boundary,
                                                      const std::vector<std::uint32_t>& inner, const std::vector<char>& fixed,
                                                      const std::vector<side_pockets>& sides, const priced_bound& prices,
                                                      const root_choice& choice) {
    const std::size_t m = on_boundary.size();
    if (choice.pocket.size() != m) return {};
    std::vector<std::size_t> by_reduced;
    for (std::size_t j = 0; j < m; ++j)
        if (choice.pocket[j] > 0) by_reduced.push_back(j);
    auto reduced = [&](std::size_t j) {
        const pocket_chain& p = sides[j].pockets[static_cast<std::size_t>(choice.pocket[j])];
        return prices.reduced(p.set, p.area);
    };
    std::stable_sort(by_reduced.begin(), by_reduced.end(), [&](std::size_t x, std::size_t y) { return reduced(x) < reduced(y); });
    std::vector<std::int64_t> taken(m, 0);
    inner_set used = 0;
    for (const std::size_t j : by_reduced) {
        const pocket_chain& p = sides[j].pockets[static_cast<std::size_t>(choice.pocket[j])];
        if ((p.set & used) != 0) continue;
        taken[j] = choice.pocket[j];
        const std::vector<std::uint32_t> cycle = cycle_with(on_boundary, sides, taken);
        const auto start = static_cast<std::size_t>(std::find(cycle.begin(), cycle.end(), on_boundary[j]) - cycle.begin());
        bool crosses = false;
        for (std::size_t k = start; k <= start + p.length && !crosses; ++k) crosses = side_crosses(pts, cycle, k % cycle.size());
        if (crosses) taken[j] = 0;
        else used |= p.set;
    }
    std::vector<std::uint32_t> cycle = cycle_with(on_boundary, sides, taken), left;
    for (std::size_t i = 0; i < inner.size(); ++i)
        if ((used >> i & 1) == 0) left.push_back(inner[i]);
    if (!insert_all(pts, cycle, std::move(left))) return {};
    reinsert_each(pts, fixed, cycle);
    return cycle_simple(pts, cycle) ? cycle : std::vector<std::uint32_t>{};
}

// The repairs take a share of a round's cost, which grows with its pockets:
// one repair per `pockets_per_repair` listed (at least `fewest_repairs`),
// and one move per `pockets_per_move` (from `fewest_moves` to `most_moves`)
// on the best polygon repaired.
constexpr std::uint64_t pockets_per_repair = 1u << 12;
constexpr std::uint64_t fewest_repairs = 4;
constexpr std::uint64_t pockets_per_move = 1u << 6;
constexpr std::uint64_t fewest_moves = 32;
constexpr std::uint64_t most_moves = 4096;

inline std::uint64_t listed_pockets(const std::vector<side_pockets>& sides) {
    std::uint64_t count = 0;
    for (const side_pockets& s : sides) count += s.pockets.size();
    return count;
}

// Repairs each choice shown once, within the budget, keeping the largest
// polygon; `improved` then moves runs on it.
struct repaired_polygons {
    const std::vector<point>& pts;
    const std::vector<std::uint32_t>& on_boundary;
    const std::vector<std::uint32_t>& inner;
    const std::vector<char>& fixed;
    const std::vector<side_pockets>& sides;
    const priced_bound& prices;
    std::uint64_t pockets;
    std::vector<std::vector<std::int64_t>> tried{};  // the choices repaired
    std::vector<std::uint32_t> best{};
    std::int64_t area = -1;

    void operator()(const root_choice& c) {
        if (tried.size() >= std::max(fewest_repairs, pockets / pockets_per_repair)) return;
        if (std::find(tried.begin(), tried.end(), c.pocket) != tried.end()) return;
        tried.push_back(c.pocket);
        std::vector<std::uint32_t> cycle = polygon_from_choice(pts, on_boundary, inner, fixed, sides, prices, c);
        if (const std::int64_t a = cycle.empty() ? -1 : cycle_area(pts, cycle); a > area) area = a, best = std::move(cycle);
    }

    // The doubled area of the best polygon after the moves, or -1 for none.
    std::int64_t improved() {
        if (best.empty()) return -1;
        move_runs(pts, fixed, best, pockets, std::clamp(pockets / pockets_per_move, fewest_moves, most_moves));
        return cycle_area(pts, best);
    }
};

}  // namespace polygon
