// The search over whole pockets, one per hull side, for distinct points with
// 2 to 63 inside the hull, in rounds that list pockets up to a growing area,
// bounded by the sums over sets of inner points (up to `largest_summed` of
// them) or by prices on the points; with the sums, a run of sides that can
// take no pocket within the limit is passed in one step; with prices, each
// round first repairs the price steps' choices into polygons that may lower
// the known loss, and where the best polygon known is far above the bound,
// the last round first within a target below its loss. Cost: exponential in
// the pockets combined; the sums take about 18 m 2^I bytes for I inner points
// and m hull sides, the prices 16 (I + 1) m kept pockets, the lists what the
// memory budget leaves; listing is exponential too: each round builds every
// pocket up to its area, and with prices, where the kept ones pass the
// budget, those sides twice (once to learn what they can cost, once to keep
// those of use); a target that meets no polygon costs a listing within it;
// the repairs and the searches for a better polygon only, a share of that.
// Slowest where many inner points lie close to one hull side (every subset of
// them makes a small pocket there).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include "budget.hpp"
#include "crossing.hpp"
#include "hull.hpp"
#include "hull_search.hpp"
#include "pocket_builder.hpp"
#include "pocket_lists.hpp"
#include "pocket_filter.hpp"
#include "priced_bound.hpp"
#include "priced_polygon.hpp"
#include "point.hpp"
#include "polygon.hpp"

namespace polygon {

// The search over whole pockets, for distinct points whose hull has an area:
// side by side along the hull, one pocket per side, each chain drawn in turn,
// so that the path is the order itself. A side's pockets are its listed ones
// and, past the memory budget, those from `beyond[j]` on, built as the search
// meets the side. Chains lie inside the hull but for their ends, so they never
// meet a hull side: only the sides of chains drawn are tested for crossings,
// and the hull sides on a line with more boundary points, where two of them
// count as crossing (so in a run of three or more sides on one line at most
// two neighbours keep no pocket: `kept`). A branch is cut when its pockets
// plus the least sum of pockets that holds the points left on the sides left
// lose more than
// `limit`, at first the loss of the best polygon known, then of the best met;
// ties stay, so the smallest printed form is kept.
template <class Rest>
struct pocket_search {
    const std::vector<point>& pts;
    const crossing_table& table;
    const std::vector<std::uint32_t>& inner;
    const std::vector<empty_triangles>& triangles;  // per side
    const std::vector<side_pockets>& sides;
    const std::vector<std::int64_t>& beyond;  // per side: where the pockets built as met start, or `impossible`
    const Rest& rest;                         // a lower bound on what sides j.. lose for a set: `cuts`
    const side_runs& runs;
    const std::vector<std::uint32_t>& on_boundary;
    const std::vector<char>& shares_line;  // per hull side: whether a neighbouring one lies on its line
    const std::vector<std::uint32_t>& number;
    bool circle_exact;  // as `circle_test_exact`
    std::int64_t hull_area;
    std::int64_t limit;
    // The search stops when none are left: a node and each pocket it walks
    // count one visit, since a node may walk lists of a million pockets.
    std::uint64_t visits_left = std::numeric_limits<std::uint64_t>::max();
    std::vector<std::uint32_t> path{0};  // but the runs of kept sides the search passed in one step
    std::vector<std::pair<std::uint32_t, std::uint32_t>> chain_sides{};
    // A run of kept sides passed in one step: its end is `path[at]`, and the
    // `count` boundary points from position `first` on come before it.
    struct passed_run {
        std::size_t at;
        std::size_t first, count;
    };
    std::vector<passed_run> passed{};
    std::vector<std::uint32_t> whole{};  // scratch: the path with every point
    best_cycle found{};

    // Draws the side from the path's end to v unless it crosses a chain side.
    bool draw(std::uint32_t v) {
        const std::uint32_t u = path.back();
        for (const auto& [c, d] : chain_sides)
            if (table.cross(u, v, c, d)) return false;
        chain_sides.emplace_back(u, v);
        path.push_back(v);
        return true;
    }

    // Takes the pocket of `area` and `set` with the chain given on side j,
    // within the limit, and goes on to the next side.
    void take(std::size_t j, inner_set left, std::int64_t spent, kept k, std::int64_t area, inner_set set,
              const std::uint32_t* chain, std::size_t length) {
        if (set == 0 && k == kept::no_more) return;  // it would cross a side kept on its line
        const inner_set after = left & ~set;
        const kept k_next = after_side(runs, j, k, set == 0);
        if ((set & ~left) != 0 || spent + area > limit || rest.cuts(j + 1, after, k_next, limit - spent - area)) return;
        const std::size_t m = sides.size();
        std::size_t drawn = 0;
        while (drawn < length && draw(chain[drawn])) ++drawn;
        const std::uint32_t end = on_boundary[(j + 1) % m];
        const bool tested = length > 0 || shares_line[j];
        if (drawn == length && (tested ? draw(end) : (path.push_back(end), true))) {
            const std::size_t taker = next_taker(j + 1, after, limit - spent - area);
            const bool passes = taker > j + 1;  // keeps sides j + 1 .. taker - 1
            if (passes) passed.push_back({path.size(), j + 2, taker - j - 2}), path.push_back(on_boundary[taker % m]);
            if (taker < m) place(taker, after, spent + area, passes ? kept::two_neighbours : k_next);
            else close();
            if (passes) passed.pop_back(), path.pop_back();
            if (tested) chain_sides.pop_back();
            path.pop_back();
        }
        for (; drawn > 0; --drawn) chain_sides.pop_back(), path.pop_back();
    }

    // The first side from j on where the search may take a pocket, where
    // the bound tells: the sides before it are kept.
    std::size_t next_taker(std::size_t j, [[maybe_unused]] inner_set left, [[maybe_unused]] std::int64_t room) const {
#ifndef AREAMAX_WITHOUT_SKIP
        if constexpr (requires { rest.next_taker(j, left, room); }) return rest.next_taker(j, left, room);
#endif
        return j;
    }

    // Sides j.. hold the inner points of `left`; the path ends at boundary point j.
    void place(std::size_t j, inner_set left, std::int64_t spent, kept k) {
        if (visits_left == 0) return;
        --visits_left;
        const side_pockets& side = sides[j];
        for (const pocket_chain& p : side.pockets) {
            if (spent + p.area > limit || visits_left == 0) break;
            --visits_left;
            take(j, left, spent, k, p.area, p.set, side.chain_points.data() + p.first, p.length);
        }
        if (beyond[j] == impossible || spent + beyond[j] > limit) return;
        auto met = [&](inner_set set, std::int64_t area, const auto& chain_of) {
            if (area < beyond[j]) return true;
            const std::vector<std::uint32_t>& chain = chain_of();
            take(j, left, spent, k, area, set, chain.data(), chain.size());
            return true;
        };
        const std::size_t m = sides.size();
        pocket_builder b{pts, table, inner, triangles[j], on_boundary[j], on_boundary[(j + 1) % m], limit - spent, circle_exact, left, met};
        b.run();
    }

    // The path has come back to point 0, which ends it.
    void close() {
        whole.clear();
        for (std::size_t i = 0, r = 0; i + 1 < path.size(); ++i) {
            for (; r < passed.size() && passed[r].at == i; ++r)
                for (std::size_t k = 0; k < passed[r].count; ++k) whole.push_back(on_boundary[passed[r].first + k]);
            whole.push_back(path[i]);
        }
        if (!passed.empty() && passed.back().at + 1 == path.size())  // the run that ends at point 0
            for (std::size_t k = 0; k < passed.back().count; ++k) whole.push_back(on_boundary[passed.back().first + k]);
        std::int64_t sum = 0;
        for (std::size_t i = 0; i < whole.size(); ++i) sum += term(pts[whole[i]], pts[whole[i + 1 < whole.size() ? i + 1 : 0]]);
        found.offer(whole, number, sum);
        limit = std::min(limit, hull_area - found.area);
    }
};

// Rounds: the first lists pockets up to a quarter of the known loss, cheap
// to list and enough where the quick polygon is near the best; each next
// round half as large again, so that the largest areas of the rounds before
// the last add up to at most twice its own; and once within a fifth of the
// loss, straight to the loss, since a round below it concludes only if it
// meets a better polygon.
constexpr std::int64_t first_round_part = 4;  // of the known loss
// With prices, rounds below the least loss cost little (their searches are
// cut at the root or stop at a node budget) and their better polygons and
// prices make the next rounds' filters keep far fewer pockets: so the first
// round is smaller.
constexpr std::int64_t first_priced_round_part = 16;
constexpr std::int64_t growth_part = 2;       // the next round adds largest / 2
constexpr std::int64_t near_loss_part = 5;    // of the loss

// Within a round, the search first looks for polygons losing little more
// than the root's bound, and triples that margin each time it meets none:
// a search within a smaller limit visits far fewer nodes, and meets every
// polygon within it, so the first that meets one has met the best.
constexpr std::int64_t first_margin_part = 32;  // of the root's bound
constexpr std::int64_t margin_growth = 3;

// A search that only looks for a better polygon than the best known stops
// after this many visits: the rounds after it are whole anyway.
constexpr std::uint64_t incumbent_visits = std::uint64_t{1} << 28;

inline std::int64_t raised_limit(std::int64_t root, std::int64_t limit, std::int64_t loss) {
    if (root >= impossible || root > loss) return loss;
    root = std::max<std::int64_t>(root, 0);  // no polygon loses less
    const std::int64_t margin = limit <= root ? root / first_margin_part + 1 : margin_growth * (limit - root);
    return margin >= loss - root ? loss : root + margin;
}

inline std::int64_t next_largest(std::int64_t largest, std::int64_t loss) {
    const std::int64_t grown = largest + largest / growth_part + 1;
    return grown >= loss - loss / near_loss_part ? loss : grown;
}

// With prices, where the best polygon known loses far more than the last
// round below it bounded (more than a `far_gap_part` of that bound), the
// last round is first listed and searched within targets below the known
// loss: 1 / `first_target_part` of the way from that bound (halfway), then
// twice as far each time no polygon is met, and once within a tenth of the
// way, the loss itself. A listing within a smaller limit keeps fewer pockets
// and meets far fewer states, so where the known polygon is poor the rounds
// that meet none cost less than the loss's own listing would; where it is
// near the best, they are waste, so only the far gaps get them.
#ifdef AREAMAX_PRICED_BOUND
// For the tests: targets at every gap, from a sixteenth of the way, so that
// rounds that meet no polygon and hand their successors the minima before
// them are many.
constexpr std::int64_t far_gap_part = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t first_target_part = 16;
#else
constexpr std::int64_t far_gap_part = 8;
constexpr std::int64_t first_target_part = 2;  // of the way from the bound to the loss
#endif
constexpr std::int64_t target_growth = 2;
constexpr std::int64_t near_target_part = 10;  // of the way

// The target after `target` (at first `root` itself), `root` the bound of the
// round before; the loss itself where no target is worth it. Each target is
// larger than the one before, so the loss is reached.
inline std::int64_t next_target(std::int64_t root, std::int64_t target, std::int64_t loss) {
    root = std::max<std::int64_t>(root, 0);
    if (root >= loss || (target <= root && loss - root <= root / far_gap_part)) return loss;
    const std::int64_t way = loss - root;
    const std::int64_t margin = std::max<std::int64_t>(target <= root ? way / first_target_part : target_growth * (target - root), 1);
    return margin >= way - way / near_target_part ? loss : root + margin;
}

// The hull sides as the search over pockets takes them.
struct hull_sides {
    std::vector<std::uint32_t> inner;        // the point of each inner index
    std::vector<std::uint32_t> on_boundary;  // the point at each boundary position
    std::vector<char> shares_line;           // per side: whether a neighbouring one lies on its line
    side_runs runs;
};

inline hull_sides find_sides(const std::vector<point>& q, const hull_boundary& boundary) {
    hull_sides h;
    boundary_split split = split_boundary(boundary);
    h.on_boundary = std::move(split.on_boundary), h.inner = std::move(split.inner);
    const std::size_t m = h.on_boundary.size();
    auto at = [&](std::size_t k) { return q[h.on_boundary[k % m]]; };
    std::vector<char> on_line(m);  // side j and side j + 1
    for (std::size_t j = 0; j < m; ++j) on_line[j] = orientation(at(j), at(j + 1), at(j + 2)) == 0;
    h.shares_line.resize(m);
    for (std::size_t j = 0; j < m; ++j) h.shares_line[j] = on_line[(j + m - 1) % m] || on_line[j];
    h.runs = find_runs(on_line);
    return h;
}

// How the search over pockets bounds the sides left: by the sums over every
// set of inner points where they fit and pay, else by prices on the points.
enum class side_bound : std::uint8_t { not_searched, sums, prices };

#ifdef AREAMAX_PRICED_BOUND
constexpr std::uint64_t largest_summed = 0;  // for the tests: the prices at every count
#else
// Past this many inner points the prices bound faster than the sums (whose
// tables and folds double with each point).
constexpr std::uint64_t largest_summed = 14;
#endif

// Which bound the search over pockets takes, its memory taken from the
// account; `not_searched` where the search does not apply (fewer than two inner
// points, or sets past 64 bits) or its triangles per side do not fit.
inline side_bound pocket_search_fits(const hull_sides& h, memory_account& account) {
    const std::uint64_t inner = h.inner.size(), sides = h.on_boundary.size();
    if (inner < 2 || inner >= 64) return side_bound::not_searched;
    if (!account.take(sides * empty_triangles_bytes(inner))) return side_bound::not_searched;
    if (inner <= largest_summed && sides <= most_summed_sides && account.take(pocket_sums_bytes(sides, inner, h.runs.slots))) return side_bound::sums;
    return account.take(priced_bound_bytes(sides, inner)) ? side_bound::prices : side_bound::not_searched;
}

// Drops from each side's list the pockets `filter` finds of no use.
inline void drop_of_no_use(pocket_filter filter, std::vector<side_pockets>& sides, memory_account& account) {
    for (std::size_t j = 0; j < sides.size(); ++j) {
        side_pockets& side = sides[j];
        filter.side = j;
        const auto end = std::remove_if(side.pockets.begin(), side.pockets.end(), [&](const pocket_chain& p) {
            if (filter(p.set, p.area)) return false;
            side.least_dropped = std::min(side.least_dropped, p.area);
            return true;
        });
        side.pockets.erase(end, side.pockets.end());
        side.pockets.shrink_to_fit();
        const std::uint64_t kept = list_bytes(side.pockets.size(), side.chain_points.size());
        account.give_list(side.bytes - kept);
        side.bytes = kept;
    }
}

// Lists one side's pockets into its slot: what every round's listing shares.
struct side_lister {
    const std::vector<point>& q;
    const crossing_table& table;
    const std::vector<std::uint32_t>& inner;
    const std::vector<empty_triangles>& triangles;
    const std::vector<std::uint32_t>& on_boundary;
    memory_account& account;

    std::uint32_t from(std::size_t j) const { return on_boundary[j]; }
    std::uint32_t to(std::size_t j) const { return on_boundary[(j + 1) % on_boundary.size()]; }

    // Side j's pockets up to `largest` that `keep` takes replace its list
    // where they fit (`listed[j]`); else `sides[j]` is left untouched. Those
    // past `of_use`, where less, count as left out as of no use.
    template <class Keep>
    void replace(std::size_t j, std::int64_t largest, Keep& keep, std::vector<side_pockets>& sides, std::vector<char>& listed,
                 std::int64_t of_use = impossible, growth_cut* cut = nullptr, bool shows_all = false) const {
        side_pockets fresh;
        listed[j] = list_pockets(q, table, inner, triangles[j], from(j), to(j), std::min(largest, of_use), keep, account, fresh, cut, shows_all);
        if (of_use < largest) fresh.least_dropped = std::min(fresh.least_dropped, of_use + 1);
        if (listed[j]) sides[j].release(account), sides[j] = std::move(fresh);
    }

    count_minima least(std::size_t j, std::int64_t largest, const priced_bound& prices, growth_cut* cut) const {
        return least_per_count(q, table, inner, triangles[j], from(j), to(j), largest, prices, cut);
    }
};

// The last round's listing needs its filters to hold within it only, so each
// side is filtered by what the sides listed before it met, the sides that
// kept the fewest pockets in the round before first: the costly sides come
// last, filtered by the least of every other. A side past the budget still
// meets all its pockets, so its minima, noted into `least` as every side's,
// hold for the sides after it; `met` is how far each side was met. A side
// not listed yet stands at the least of the round before, raised to what its
// trees of empty triangles give (`raise_by_trees`): far more, at counts past
// what that round met.
constexpr std::size_t progressive_sides = 64;  // making a filter per side takes m I^2 steps

inline void list_last_round(const side_lister& lister, std::int64_t largest, std::int64_t loss, const priced_bound& prices,
                            const count_minima& before, count_minima& least, std::vector<std::int64_t>& met,
                            std::vector<side_pockets>& sides, std::vector<char>& listed) {
    const std::size_t m = sides.size(), width = prices.inner_count + 1;
    std::vector<std::size_t> order(m);
    for (std::size_t j = 0; j < m; ++j) order[j] = j;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) { return sides[x].pockets.size() < sides[y].pockets.size(); });
    count_minima now = before;  // each side's, as met once it is listed
    for (std::size_t j = 0; j < m; ++j) raise_by_trees(now, j, lister.triangles[j], prices);
    for (const std::size_t j : order) {
        noting_filter step{make_filter(prices, now.reduced, loss), std::move(least)};
        step.filter.side = j;
        met[j] = largest_of_use(step.filter, now, loss, largest)[j];
        growth_cut cut = make_cut(step.filter, j, lister.triangles[j]);
        lister.replace(j, largest, step, sides, listed, met[j], &cut, true);
        least = std::move(step.least);
        now.copy_side(j, least, j, width), now.note(j * width, 0, 0);
    }
}

// A round's listing with prices: filtered by what the round before met; where
// that keeps too many for the budget, the sides that did not fit are listed
// again by the least the other sides can cost, which takes every other side's
// least over all its pockets, and only up to the largest area of use by that
// (`largest_of_use`). The first of them needs none of its own, and its listing
// notes it; the rest meet their pockets once more to learn it. Once every side
// met all its pockets of use, the filter by what they met drops more, and it
// is kept for the next round.
inline void list_priced(const side_lister& lister, std::int64_t largest, std::int64_t loss, const priced_bound& prices,
                        listing_minima& met_before, std::vector<side_pockets>& sides, std::vector<char>& listed) {
    const std::size_t m = sides.size(), width = prices.inner_count + 1;
    const count_minima before = least_before_listing(met_before, prices);
    noting_filter filter{make_filter(prices, before.reduced, loss), count_minima(m * width)};
    // That filter, by lower bounds over every pocket, holds for every polygon
    // within the loss, so pockets it drops are of no use to any later round;
    // filters by minima over the pockets up to `largest` hold only for
    // polygons whose pockets are all listed, so their cuts serve only a
    // listing up to the loss itself.
    auto cut_by = [&](const pocket_filter& f, std::size_t j) { return make_cut(f, j, lister.triangles[j]); };
    const pocket_filter& lasting = filter.filter;
    std::vector<std::int64_t> met(m, largest);  // how far each side met its pockets
    const bool noted = largest >= loss && m <= progressive_sides;  // each side's minima over all its pockets met
    if (noted) {
        list_last_round(lister, largest, loss, prices, before, filter.least, met, sides, listed);
    } else {
        for (std::size_t j = 0; j < m; ++j) {
            growth_cut cut = cut_by(lasting, j);
            filter.filter.side = j, lister.replace(j, largest, filter, sides, listed, impossible, &cut);
        }
    }
    std::vector<std::size_t> over;  // the sides that did not fit
    for (std::size_t j = 0; j < m; ++j)
        if (!listed[j]) over.push_back(j);
    count_minima& least = filter.least;
    for (std::size_t k = 1; k < over.size() && !noted; ++k) {
        growth_cut cut = cut_by(lasting, over[k]);
        least.copy_side(over[k], lister.least(over[k], largest, prices, &cut), 0, width);
    }
    for (std::size_t j = 0; j < m; ++j) least.note(j * width, 0, 0);  // the side kept
    if (!over.empty() && !noted) {
        const std::size_t first = over.front();
        least.copy_side(first, before, first, width);  // its lower bounds from `before` stand until its listing notes its own
        noting_filter again{make_filter(prices, least.reduced, loss), count_minima(m * width)};
        drop_of_no_use(again.filter, sides, lister.account);
        sides[first].release(lister.account), sides[first] = side_alone();
        met[first] = largest_of_use(again.filter, least, loss, largest)[first];
        growth_cut cut = cut_by(largest >= loss ? again.filter : lasting, first);
        again.filter.side = first, lister.replace(first, largest, again, sides, listed, met[first], &cut);
        if (listed[first]) least.copy_side(first, again.least, first, width);
        else least.copy_side(first, lister.least(first, met[first], prices, &cut), 0, width);
        least.note(first * width, 0, 0);
    }
    pocket_filter exact = make_filter(prices, least.reduced, loss);
    drop_of_no_use(exact, sides, lister.account);
    const std::vector<std::int64_t> of_use = largest_of_use(exact, least, loss, largest);
    for (std::size_t k = noted ? 0 : 1; k < over.size(); ++k) {
        const std::size_t j = over[k];
        sides[j].release(lister.account), sides[j] = side_alone();
        growth_cut cut = cut_by(largest >= loss ? exact : lasting, j);
        met[j] = of_use[j], exact.side = j, lister.replace(j, largest, exact, sides, listed, met[j], &cut);
    }
    if (std::find(listed.begin(), listed.end(), 0) == listed.end()) met_before = {std::move(least), prices.price, std::move(met)};
}

// The search over whole pockets on points renumbered so that the first
// boundary point comes first. Listing costs more the larger the pockets
// allowed, so rounds list the pockets up to a largest area that grows, and
// combine them within the loss of the best polygon known (at first the
// quickly built one's, `known_loss`, or none). A polygon with a pocket past
// the largest listed loses more than that largest, so once the best polygon
// met loses no more than it, its loss is the least, every polygon of that
// loss was met, and the order is the smallest of that area. Each round
// searches within limits raised from its root bound, so that a good polygon
// cuts the search early (on long hulls the known loss can be twice the
// least, and a search within it meets a vast number of pocket combinations).
// With prices, a round keeps only the pockets a polygon within the best loss
// known can use (`pocket_filter`). A last round within a target below the
// loss (`next_target`) lists, filters and searches as if the target were the
// loss: every polygon losing at most the target has each pocket within it in
// area and of use within it, so it is listed and met, and a round that meets
// a polygon has met the best; one that meets none shows that none loses that
// little, and the next target is larger, up to the loss itself. The targets
// chosen only move the cost.
// A side whose list would pass the memory budget keeps the list of the last
// round that fit (or none); then every pocket a side's list lacks is built
// as the search meets that side, and the round, within the best loss known,
// is the last.
inline std::vector<std::uint32_t> search_pockets(const std::vector<point>& q, const crossing_table& table, const hull_boundary& boundary,
                                                 const hull_sides& h, const std::vector<std::uint32_t>& number, std::int64_t known_loss,
                                                 side_bound bound, memory_account& account) {
    const std::vector<std::uint32_t>& inner = h.inner;
    const std::vector<std::uint32_t>& on_boundary = h.on_boundary;
    const std::size_t m = on_boundary.size();
    const auto inner_count = static_cast<std::uint32_t>(inner.size());
    const inner_set all_inner = first_inner(inner_count);
    std::vector<empty_triangles> triangles;
    for (std::size_t j = 0; j < m; ++j) triangles.push_back(find_empty_triangles(q, inner, on_boundary[j], on_boundary[(j + 1) % m]));
    std::int64_t loss = known_loss >= 0 ? known_loss : boundary.doubled_area;  // of the best polygon known
    std::vector<std::uint32_t> best;
    std::vector<side_pockets> sides(m, side_alone());  // the lists that fit: at first the sides alone
    std::vector<std::int64_t> beyond(m, impossible);
    priced_bound prices;
    listing_minima met_before;
    prices.sides = m, prices.inner_count = inner_count, prices.price.assign(inner_count, 0), prices.runs = &h.runs;
    auto search = [&](const auto& rest, std::int64_t limit, std::uint64_t visits = std::numeric_limits<std::uint64_t>::max()) {
        // Named: clang 14, the fuzz build's compiler, deduces no aggregate's arguments.
        using bound_of_rest = std::remove_cvref_t<decltype(rest)>;
        pocket_search<bound_of_rest> s{q,      table,          inner,         triangles, sides, beyond, rest, h.runs, on_boundary, h.shares_line,
                                       number, circle_test_exact(q), boundary.doubled_area, limit};
        s.visits_left = visits;
        if (!rest.cuts(0, all_inner, kept::two_neighbours, limit)) s.place(0, all_inner, 0, kept::two_neighbours);
        if (s.found.area >= 0) loss = boundary.doubled_area - s.found.area, best = s.found.order;
        return s.found.area >= 0;
    };
    // Searches within the round's largest area (or, past the budget, the
    // loss) are whole and conclude when they meet a polygon; past it they
    // only look for a better polygon, within a budget of visits.
    auto search_raised = [&](const auto& rest, std::int64_t root, std::int64_t whole, std::int64_t within) {
        for (std::int64_t limit = raised_limit(root, root, within);;) {
            if (limit <= whole ? search(rest, limit) : search(rest, limit, incumbent_visits)) return;
            if (limit >= within) return;
            const std::int64_t next = raised_limit(root, limit, within);
            limit = limit < whole && next > whole ? whole : next;  // one whole search at the largest area itself
        }
    };
    const std::int64_t first_part = bound == side_bound::prices ? first_priced_round_part : first_round_part;
    const side_lister lister{q, table, inner, triangles, on_boundary, account};
    std::vector<char> fixed(q.size());  // the boundary points, which no move of the priced polygon takes
    for (const std::uint32_t v : on_boundary) fixed[v] = 1;
    std::int64_t largest = loss / first_part, within = loss, root = 0;
    listing_minima before_targets;
    for (bool targeted = false;;) {
        if (!targeted) within = loss;
        std::vector<char> listed(m);
        if (bound == side_bound::prices) {
            list_priced(lister, largest, within, prices, met_before, sides, listed);
        } else {
            keep_every_pocket every;
            for (std::size_t j = 0; j < m; ++j) lister.replace(j, largest, every, sides, listed);
        }
        const bool fit = std::find(listed.begin(), listed.end(), 0) == listed.end();
        // Past the budget, each side builds what its list lacks: a side listed
        // in the current round lacks the pockets past `largest`; one that kept
        // the list of an earlier round, those past its largest pocket; either,
        // those from the least it left out as of no use in its round on, since
        // the best loss known may have been larger then.
        for (std::size_t j = 0; j < m && !fit; ++j) {
            side_pockets& side = sides[j];
            beyond[j] = std::min(!listed[j] ? side.pockets.back().area + 1 : largest < loss ? largest + 1 : impossible, side.least_dropped);
            while (side.pockets.back().area >= beyond[j]) side.pockets.pop_back();
        }
        const std::int64_t whole = fit ? largest : loss;
        if (!fit) within = loss;
        if (bound == side_bound::sums) {
            // Made anew each round, so that the next round lists its pockets
            // without them.
            pocket_sums sums{0, h.runs, {}, {}, {}, {}, {}};
            least_pocket_sums(sides, beyond, h.shares_line, inner_count, loss, sums);
            search_raised(sums, sums.at(0, static_cast<std::uint32_t>(all_inner), kept::two_neighbours), whole, loss);
        } else {
            prices.beyond = beyond;
            // The price steps' choices repaired into polygons: one that
            // passes the crossing test is a real polygon, so a search within
            // its loss still meets one; the lists, filtered within the loss
            // before, hold every pocket of each polygon within it.
            repaired_polygons repairs{q, on_boundary, inner, fixed, sides, prices, listed_pockets(sides)};
            find_prices(sides, prices, within, boundary.doubled_area, repairs);
            repairs(choose_at_root(sides, prices));
            if (const std::int64_t area = repairs.improved(); area >= 0 && boundary.doubled_area - area < loss)
                loss = boundary.doubled_area - area, within = std::min(within, loss);
            keep_least_pockets(sides, prices);
            std::fill(prices.cache.begin(), prices.cache.end(), priced_bound::cached{});
            const std::int64_t here = prices.value(0, all_inner, kept::two_neighbours);
            if (!targeted) root = here;
            search_raised(prices, here, whole, within);
        }
        if (!fit || loss <= largest) {
            for (side_pockets& side : sides) side.release(account);
            return best;
        }
        if (targeted) {
            // The listing within the target met no polygon, so none loses
            // that little; its minima hold only within the target (its cuts
            // passed by pockets by it), those of the round before the
            // targets within the known loss.
            met_before = before_targets;
            within = largest = next_target(root, within, loss);
        } else if (largest = next_largest(largest, loss); bound == side_bound::prices && largest >= loss) {
            before_targets = met_before, within = largest = next_target(root, root, loss), targeted = true;
        }
    }
}

}  // namespace polygon
