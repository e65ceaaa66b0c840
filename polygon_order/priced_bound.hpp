// A bound on what the sides left still lose, by a price on each inner point,
// in place of the sums over every set of inner points: its size grows with
// sides x inner points, not with their subsets.
//
// Why it is a lower bound, for any prices y: pockets p_j, .., p_m-1, one per
// side, whose sets part `left`, lose
//     sum area(p) = y(left) + sum (area(p) - y(p.set)),
// since the sets part `left`. Each term area(p) - y(p.set) is at least the
// least such reduced area on that side among its pockets (listed, or past the
// list from `beyond`) of the same point count whose set lies within `left`,
// and the counts add up to |left|. So y(left) plus the least sum over the
// sides of those least terms, counts adding up to |left| (a small DP over
// sides x count), is at most the loss of every such choice. The DP also
// carries the `kept` state of runs of sides on one line, a condition every
// polygon meets; crossings and the pockets being disjoint are left out:
// dropping conditions only lowers the least. The prices are found by
// subgradient steps on the whole bound at the root; their values only make
// the bound weaker or stronger, never wrong.
// Cost: per price step, a pass over the listed pockets; then per side and
// count the `kept_per_count` pockets of least reduced area, so a node's bound
// takes (sides left) x |left| x (that many + |left|) steps, met once per
// (side, set) in a cache; memory 16 bytes x sides x inner points x that many.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "hull.hpp"
#include "pocket_lists.hpp"

namespace polygon {

// Per side and count, the pockets of least reduced area kept for the test
// "within `left`"; past them the least reduced area not kept stands for all.
constexpr std::size_t kept_per_count = 16;
// Price steps at the root: at most this many, and fewer on long lists, so
// that a round's steps take about `price_work` pocket visits.
constexpr int most_price_steps = 300;
constexpr int fewest_price_steps = 20;
constexpr double price_work = 1u << 27;
// A step's size shrinks by half after this many steps with no better bound.
constexpr int steps_before_halving = 8;
// Bounds met, kept per (side, set): a node's children ask for few of them.
constexpr std::size_t cached_bounds = std::size_t{1} << 16;
constexpr std::size_t kept_states = 3;  // of `kept`

// In place: values after a leading 0 become the largest sums of c of them,
// c = 0..their count.
inline void into_largest_sums(std::vector<std::int64_t>& v) {
    std::sort(v.begin() + 1, v.end(), [](std::int64_t a, std::int64_t b) { return a > b; });
    for (std::size_t c = 1; c < v.size(); ++c) v[c] += v[c - 1];
}

inline std::int64_t add_capped(std::int64_t a, std::int64_t b) {
    return a >= impossible || b >= impossible ? impossible : std::min(impossible, a + b);
}

struct priced_bound {
    std::size_t sides = 0;
    std::uint32_t inner_count = 0;
    std::vector<std::int64_t> price;   // per inner index, |price| <= hull area / 64, so 63 of them sum below it
    std::vector<std::int64_t> beyond;  // per side: the least area of a pocket not listed, or `impossible`
    struct kept_pocket {
        std::int64_t reduced;
        inner_set set;
    };
    std::vector<kept_pocket> cheapest;  // per side and count: up to `kept_per_count`, least reduced area first
    std::vector<std::uint8_t> count;  // how many of them
    std::vector<std::int64_t> floor;  // per side and count: least reduced area of the pockets not kept
    const side_runs* runs = nullptr;
    std::vector<std::int64_t> least;  // per side j = 0..m, `kept` state and count: the least sum of sides j.., within any set
    struct cached {
        inner_set set = 0;
        std::uint32_t side = 0;  // 1 + side; 0 for none
        std::int64_t value = 0;
    };
    mutable std::vector<cached> cache = std::vector<cached>(cached_bounds);
    struct scratch {
        std::vector<std::int64_t> top, d, next, r;
    };
    mutable scratch work;  // reused by `value`, which runs once per bound met

    std::size_t at_count(std::size_t j, std::uint32_t c) const { return j * (inner_count + 1) + c; }

    std::int64_t price_of(inner_set set) const {
        std::int64_t sum = 0;
        for (; set != 0; set &= set - 1) sum += price[static_cast<std::size_t>(std::countr_zero(set))];
        return sum;
    }

    // A pocket's area less the prices of its points.
    std::int64_t reduced(inner_set set, std::int64_t area) const { return area - price_of(set); }

    // The largest price sum of `c` points of `left`, c = 0..|left|, into `top`.
    void top_prices(inner_set left, std::vector<std::int64_t>& top) const {
        top.assign(1, 0);
        for (; left != 0; left &= left - 1) top.push_back(price[static_cast<std::size_t>(std::countr_zero(left))]);
        into_largest_sums(top);
    }
    std::vector<std::int64_t> top_prices(inner_set left) const {
        std::vector<std::int64_t> top;
        top_prices(left, top);
        return top;
    }

    // Side s's least reduced area for `c` points within `left`.
    std::int64_t side_least(std::size_t s, std::uint32_t c, inner_set left, const std::vector<std::int64_t>& top) const {
        if (c == 0) return 0;  // the side kept
        const std::size_t at = at_count(s, c);
        std::int64_t r = floor[at];
        for (std::size_t i = 0; i < count[at]; ++i)
            if (const kept_pocket& p = cheapest[at * kept_per_count + i]; (p.set & ~left) == 0) {
                r = p.reduced;
                break;
            }
        if (beyond[s] != impossible) r = std::min(r, beyond[s] - top[c]);
        return r;
    }

    // The DP over sides x kept x count, one side s: from `d` (per `kept`
    // state, then count 0..c) to `next`, the side offering r[a] for a points
    // (r[0] = 0: the side kept, where its state allows). `how`, if given,
    // gets per entry of `next` the count taken and the state before.
    void step(std::size_t s, std::uint32_t c, const std::vector<std::int64_t>& d, const std::vector<std::int64_t>& r,
              std::vector<std::int64_t>& next, std::uint16_t* how) const {
        const std::size_t w = c + 1;
        std::fill(next.begin(), next.end(), impossible);
        auto offer = [&](std::size_t at, std::int64_t v, std::uint32_t a, std::size_t k) {
            if (v >= next[at]) return;
            next[at] = v;
            if (how != nullptr) how[at] = static_cast<std::uint16_t>(a | k << 8);
        };
        for (std::size_t k = 0; k < kept_states; ++k) {
            if (runs->slots == 0 && k > 0) break;  // no runs: every side as `kept::two_neighbours`
            const auto from = static_cast<kept>(k);
            const std::int64_t* dk = &d[k * w];
            if (from != kept::no_more) {
                const std::size_t to = static_cast<std::size_t>(after_side(*runs, s, from, true)) * w;
                for (std::uint32_t t = 0; t <= c; ++t) offer(to + t, dk[t], 0, k);
            }
            const std::size_t to = static_cast<std::size_t>(after_side(*runs, s, from, false)) * w;
            for (std::uint32_t a = 1; a <= c; ++a)
                if (r[a] < impossible)
                    for (std::uint32_t t = a; t <= c; ++t) offer(to + t, add_capped(dk[t - a], r[a]), a, k);
        }
    }

    // The bound on sides j.. for `left`, side j in state `k` (see the opening comment).
    std::int64_t value(std::size_t j, inner_set left, kept k) const {
        const auto c = static_cast<std::uint32_t>(std::popcount(left));
        const std::size_t w = c + 1;
        scratch& t = work;
        top_prices(left, t.top);
        t.d.assign(kept_states * w, impossible), t.next.resize(kept_states * w), t.r.resize(w);
        t.d[static_cast<std::size_t>(k) * w] = 0;
        for (std::size_t s = j; s < sides; ++s) {
            for (std::uint32_t a = 0; a <= c; ++a) t.r[a] = side_least(s, a, left, t.top);
            step(s, c, t.d, t.r, t.next, nullptr);
            t.d.swap(t.next);
        }
        std::int64_t least_sum = impossible;
        for (std::size_t state = 0; state < kept_states; ++state) least_sum = std::min(least_sum, t.d[state * w + c]);
        return add_capped(least_sum, price_of(left));
    }

    // Whether sides j.. holding exactly `left`, side j in state `k`, lose more than `room` at least.
    bool cuts(std::size_t j, inner_set left, kept k, std::int64_t room) const {
        if (j >= sides) return left != 0 || room < 0;
        const auto state = static_cast<std::size_t>(k);
        const auto c = static_cast<std::uint32_t>(std::popcount(left));
        if (add_capped(least[(j * kept_states + state) * (inner_count + 1) + c], price_of(left)) > room) return true;
        const auto key = static_cast<std::uint32_t>(1 + j * kept_states + state);
        cached& e = cache[((left ^ key * 0x85EBCA77u) * 0x9E3779B97F4A7C15u >> 40) % cached_bounds];
        if (e.side != key || e.set != left) e = {left, key, value(j, left, k)};
        return e.value > room;
    }
};

// One price step's view of the root: the least bound's choice of a count per
// side, and of a pocket of least reduced area for each.
struct root_choice {
    std::int64_t bound = impossible;
    std::vector<std::int32_t> cover;  // per inner point: the chosen pockets holding it
    std::vector<std::int64_t> pocket;  // per side: the chosen listed pocket (0: the side kept), or -1 for one past the list
};

inline root_choice choose_at_root(const std::vector<side_pockets>& lists, const priced_bound& b) {
    const std::uint32_t in = b.inner_count;
    const inner_set all = first_inner(in);
    const std::size_t w = in + 1;
    const std::vector<std::int64_t> top = b.top_prices(all);
    std::vector<std::int64_t> d(kept_states * w, impossible), next(kept_states * w), r(w);
    d[0] = 0;
    std::vector<inner_set> best_set(w * b.sides);             // per side and count
    std::vector<std::int64_t> best_at(w * b.sides, -1);       // the listed pocket of `best_set`, or -1
    std::vector<std::uint16_t> how(kept_states * w * b.sides);    // per side, state and total
    std::vector<std::uint32_t> by_price(in);
    for (std::uint32_t i = 0; i < in; ++i) by_price[i] = i;
    std::sort(by_price.begin(), by_price.end(), [&](std::uint32_t x, std::uint32_t y) { return b.price[x] > b.price[y]; });
    for (std::size_t s = 0; s < b.sides; ++s) {
        std::fill(r.begin(), r.end(), impossible);
        r[0] = 0;
        for (std::size_t i = 0; i < lists[s].pockets.size(); ++i) {
            const pocket_chain& p = lists[s].pockets[i];
            const auto c = static_cast<std::uint32_t>(std::popcount(p.set));
            if (const std::int64_t v = b.reduced(p.set, p.area); c > 0 && v < r[c])
                r[c] = v, best_set[s * w + c] = p.set, best_at[s * w + c] = static_cast<std::int64_t>(i);
        }
        if (b.beyond[s] != impossible)
            for (std::uint32_t c = 1; c <= in; ++c)
                if (const std::int64_t v = b.beyond[s] - top[c]; v < r[c]) {
                    inner_set set = 0;
                    for (std::uint32_t k = 0; k < c; ++k) set |= inner_set{1} << by_price[k];
                    r[c] = v, best_set[s * w + c] = set, best_at[s * w + c] = -1;
                }
        b.step(s, in, d, r, next, &how[s * kept_states * w]);
        d.swap(next);
    }
    std::size_t state = 0;
    for (std::size_t k = 1; k < kept_states; ++k)
        if (d[k * w + in] < d[state * w + in]) state = k;
    root_choice c{add_capped(d[state * w + in], b.price_of(all)), std::vector<std::int32_t>(in), std::vector<std::int64_t>(b.sides)};
    if (d[state * w + in] >= impossible) return c;
    for (std::size_t s = b.sides, t = in; s-- > 0;) {
        const std::uint16_t h = how[(s * kept_states + state) * w + t];
        const std::uint32_t a = h & 0xFFu;
        c.pocket[s] = a == 0 ? 0 : best_at[s * w + a];
        for (inner_set set = a == 0 ? 0 : best_set[s * w + a]; set != 0; set &= set - 1) ++c.cover[static_cast<std::size_t>(std::countr_zero(set))];
        t -= a, state = h >> 8;
    }
    return c;
}

// Prices by subgradient steps at the root, from those `b` holds (the round
// before's): each step moves a price by how many chosen pockets miss its
// point (1 - cover), scaled by how far the bound is below `target`, the
// loss within which the search looks. The best prices met are kept. Each
// step's choice is shown to `on_choice` at the prices it was made at.
template <class OnChoice>
void find_prices(const std::vector<side_pockets>& lists, priced_bound& b, std::int64_t target, std::int64_t hull_area, OnChoice&& on_choice) {
    const std::int64_t cap = hull_area / 64;
    double pockets = 1;
    for (const side_pockets& s : lists) pockets += static_cast<double>(s.pockets.size());
    const int steps = std::clamp(static_cast<int>(price_work / pockets), fewest_price_steps, most_price_steps);
    std::vector<std::int64_t> best_price = b.price;
    std::int64_t best = -impossible;
    double theta = 2;
    for (int step = 0, since = 0; step < steps; ++step) {
        const root_choice c = choose_at_root(lists, b);
        on_choice(c);
        if (c.bound > best) best = c.bound, best_price = b.price, since = 0;
        else if (++since >= steps_before_halving) theta /= 2, since = 0;
        if (c.bound > target || c.bound >= impossible) break;
        double norm = 0;
        for (std::int32_t k : c.cover) norm += static_cast<double>((1 - k) * (1 - k));
        if (norm == 0) break;  // the choice parts the points: no prices do better
        const double t = theta * static_cast<double>(target - c.bound + 1) / norm;
        bool moved = false;
        for (std::size_t i = 0; i < b.price.size(); ++i) {
            const auto delta = static_cast<std::int64_t>(std::llround(t * (1 - c.cover[i])));
            b.price[i] = std::clamp(b.price[i] + delta, -cap, cap);
            moved = moved || delta != 0;
        }
        if (!moved) break;
    }
    b.price = best_price;
}

// Per side and count, the pockets of least reduced area at the prices held,
// and the least sums of the sides from each on, within any set.
inline void keep_least_pockets(const std::vector<side_pockets>& lists, priced_bound& b) {
    const std::uint32_t in = b.inner_count;
    const std::size_t width = in + 1;
    b.cheapest.assign(b.sides * width * kept_per_count, {});
    b.count.assign(b.sides * width, 0);
    b.floor.assign(b.sides * width, impossible);
    std::vector<std::vector<priced_bound::kept_pocket>> by_count(width);
    auto by_reduced = [](const priced_bound::kept_pocket& x, const priced_bound::kept_pocket& y) { return x.reduced < y.reduced; };
    auto trim = [&](std::vector<priced_bound::kept_pocket>& v, std::size_t at) {
        std::nth_element(v.begin(), v.begin() + kept_per_count, v.end(), by_reduced);
        b.floor[at] = std::min(b.floor[at], v[kept_per_count].reduced);
        v.resize(kept_per_count);
    };
    for (std::size_t s = 0; s < b.sides; ++s) {
        for (auto& v : by_count) v.clear();
        for (const pocket_chain& p : lists[s].pockets) {
            const auto c = static_cast<std::uint32_t>(std::popcount(p.set));
            if (c == 0) continue;
            std::vector<priced_bound::kept_pocket>& v = by_count[c];
            v.push_back({b.reduced(p.set, p.area), p.set});
            if (v.size() == 2 * kept_per_count) trim(v, s * width + c);
        }
        for (std::uint32_t c = 1; c <= in; ++c) {
            std::vector<priced_bound::kept_pocket>& v = by_count[c];
            if (v.size() > kept_per_count) trim(v, s * width + c);
            std::sort(v.begin(), v.end(), by_reduced);
            std::copy(v.begin(), v.end(), b.cheapest.begin() + static_cast<std::ptrdiff_t>((s * width + c) * kept_per_count));
            b.count[s * width + c] = static_cast<std::uint8_t>(v.size());
        }
    }
    // The least sums from each side on, backwards: the DP of `step` read the other way.
    const inner_set all = first_inner(in);
    const std::vector<std::int64_t> top = b.top_prices(all);
    b.least.assign((b.sides + 1) * kept_states * width, impossible);
    for (std::size_t k = 0; k < kept_states; ++k) b.least[(b.sides * kept_states + k) * width] = 0;
    for (std::size_t s = b.sides; s-- > 0;)
        for (std::size_t k = 0; k < kept_states; ++k) {
            const auto from = static_cast<kept>(k);
            std::int64_t* here = &b.least[(s * kept_states + k) * width];
            const std::int64_t* if_kept = &b.least[((s + 1) * kept_states + static_cast<std::size_t>(after_side(*b.runs, s, from, true))) * width];
            const std::int64_t* if_taken = &b.least[((s + 1) * kept_states + static_cast<std::size_t>(after_side(*b.runs, s, from, false))) * width];
            if (from != kept::no_more) std::copy(if_kept, if_kept + width, here);
            for (std::uint32_t a = 1; a <= in; ++a)
                if (const std::int64_t r = b.side_least(s, a, all, top); r < impossible)
                    for (std::uint32_t t = a; t <= in; ++t) here[t] = std::min(here[t], add_capped(if_taken[t - a], r));
        }
}

// Bytes a priced bound takes for m sides and I inner points.
inline std::uint64_t priced_bound_bytes(std::uint64_t sides, std::uint64_t inner_count) {
    const std::uint64_t width = inner_count + 1;
    return sides * width * (kept_per_count * sizeof(priced_bound::kept_pocket) + 1 + 8) + (sides + 1) * kept_states * width * 8 +
           cached_bounds * sizeof(priced_bound::cached);
}

}  // namespace polygon
