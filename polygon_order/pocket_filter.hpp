// Which listed pockets a polygon within the best loss known can use, by the
// prices of the bound on what sides cost (priced_bound.hpp): a pocket whose
// reduced area, with the least the other sides can cost for the points left,
// passes the limit is of no use, and the search never needs it; nor one past
// the largest area such a pocket can have on its side (`largest_of_use`).
// The least each side can cost comes from what its listing met
// (`noting_filter`), at first from the round before (`least_before_listing`),
// or from meeting the side's pockets once more (`least_per_count`).
// Cost: (I + 1)^2 m steps to make a filter for m sides and I inner points,
// then O(I) per pocket met; memory 16 (I + 1) m bytes.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "crossing.hpp"
#include "hull.hpp"
#include "pocket_builder.hpp"
#include "priced_bound.hpp"

namespace polygon {

// Per side and count: the least reduced area, at the prices the listing
// used, and the least area of the pockets a listing met (count 0: the side
// kept).
struct count_minima {
    std::vector<std::int64_t> reduced, area;

    explicit count_minima(std::size_t size = 0) : reduced(size, impossible), area(size, impossible) {}
    void note(std::size_t at, std::int64_t r, std::int64_t a) {
        reduced[at] = std::min(reduced[at], r), area[at] = std::min(area[at], a);
    }
    // Side j's entries from `from`, side `from_side` of it.
    void copy_side(std::size_t j, const count_minima& from, std::size_t from_side, std::size_t width) {
        for (std::size_t c = 0; c < width; ++c)
            reduced[j * width + c] = from.reduced[from_side * width + c], area[j * width + c] = from.area[from_side * width + c];
    }
};

// What a round's listing met, for the next round's filter: per side every
// pocket up to `largest[side]`, at the prices `price` of that listing.
struct listing_minima {
    count_minima least;
    std::vector<std::int64_t> price;
    std::vector<std::int64_t> largest;  // per side; none: nothing met
};

// Per side and count, at most the least reduced area at the prices `now`
// holds, and the least area, of any pocket: one up to `before.largest` of
// its side lost at least `before.least` at `before.price`, and from those
// prices to these its c points' prices grew by at most the c largest
// growths; a larger one has at least that area, less the c largest prices.
inline count_minima least_before_listing(const listing_minima& before, const priced_bound& now) {
    const std::size_t width = now.inner_count + 1;
    std::vector<std::int64_t> grown{0}, top{0};
    for (std::size_t i = 0; i < now.inner_count; ++i)
        grown.push_back(now.price[i] - (before.price.empty() ? 0 : before.price[i])), top.push_back(now.price[i]);
    into_largest_sums(grown), into_largest_sums(top);
    count_minima least(now.sides * width);
    for (std::size_t s = 0; s < now.sides; ++s) {
        const std::int64_t met = before.largest.empty() ? 0 : before.largest[s];
        least.reduced[s * width] = least.area[s * width] = 0;
        for (std::size_t c = 1; c < width; ++c) {
            const std::int64_t listed = before.largest.empty() ? impossible : add_capped(before.least.reduced[s * width + c], -grown[c]);
            least.reduced[s * width + c] = std::min(listed, met + 1 - top[c]);
            least.area[s * width + c] = std::min(before.largest.empty() ? impossible : before.least.area[s * width + c], met + 1);
        }
    }
    return least;
}

// Per side j and count c, the least sum over the sides but j, counts adding
// up to c, of each side's `least[s * (I + 1) + c]`.
inline std::vector<std::int64_t> least_of_others(const std::vector<std::int64_t>& least, std::size_t m, std::size_t width) {
    auto join = [&](const std::int64_t* d, const std::int64_t* r, std::int64_t* out) {
        for (std::size_t t = 0; t < width; ++t) out[t] = impossible;
        for (std::size_t a = 0; a < width; ++a)
            if (r[a] < impossible)
                for (std::size_t t = a; t < width; ++t) out[t] = std::min(out[t], add_capped(d[t - a], r[a]));
    };
    std::vector<std::int64_t> before((m + 1) * width, impossible), after((m + 1) * width, impossible), others(m * width);
    before[0] = 0, after[m * width] = 0;  // sides before j; sides from j on
    for (std::size_t j = 0; j < m; ++j) join(&before[j * width], &least[j * width], &before[(j + 1) * width]);
    for (std::size_t j = m; j-- > 0;) join(&after[(j + 1) * width], &least[j * width], &after[j * width]);
    for (std::size_t j = 0; j < m; ++j) join(&before[j * width], &after[(j + 1) * width], &others[j * width]);
    return others;
}

// Which pockets a polygon losing at most `limit` can use, by the same
// prices: a pocket p on side j takes part only with pockets on the other
// sides that hold the other I - |p.set| points, so by the opening argument
// with `left` all inner points it loses with them at least
//     y(all) + area(p) - y(p.set) + others_j(I - |p.set|),
// others_j(c) the least sum over the sides but j, counts adding up to c, of
// each side's least reduced area over all its pockets within the limit.
// Where that passes the limit, no such polygon holds p.
struct pocket_filter {
    const priced_bound& prices;
    std::vector<std::int64_t> others;  // per side and count
    std::int64_t room;                 // the limit less y(all)
    std::size_t side = 0;              // the side being listed

    bool operator()(inner_set set, std::int64_t area) const {
        if (set == 0) return true;
        const auto c = static_cast<std::uint32_t>(std::popcount(set));
        const std::int64_t rest = others[side * (prices.inner_count + 1) + prices.inner_count - c];
        return add_capped(prices.reduced(set, area), rest) <= room;
    }
};

// `least[s * (I + 1) + c]`: side s's least reduced area for count c.
inline pocket_filter make_filter(const priced_bound& prices, const std::vector<std::int64_t>& least, std::int64_t limit) {
    return {prices, least_of_others(least, prices.sides, prices.inner_count + 1),
            add_capped(limit, -prices.price_of(first_inner(prices.inner_count)))};
}

// Per side, at most `largest`, the largest area of a pocket a polygon losing
// at most `limit` can use. One of c points on side j passes the filter by
// prices only where its area is at most room + y(set) - others_j(I - c), so
// at most room + top(c) - others_j(I - c), top(c) the c largest prices; and
// the filter with no prices at all, only where it is at most
// limit - others0_j(I - c), others0 by least areas. Counts whose least pocket
// fails either filter hold no pocket of use.
inline std::vector<std::int64_t> largest_of_use(const pocket_filter& priced, const count_minima& least, std::int64_t limit,
                                                std::int64_t largest) {
    const std::size_t m = priced.prices.sides, in = priced.prices.inner_count, width = in + 1;
    const std::vector<std::int64_t> others0 = least_of_others(least.area, m, width);
    const std::vector<std::int64_t> top = priced.prices.top_prices(first_inner(in));
    std::vector<std::int64_t> of_use(m, 0);
    for (std::size_t j = 0; j < m; ++j)
        for (std::size_t c = 1; c < width; ++c) {
            const std::int64_t rest = priced.others[j * width + in - c], rest0 = others0[j * width + in - c];
            if (add_capped(least.reduced[j * width + c], rest) > priced.room || add_capped(least.area[j * width + c], rest0) > limit) continue;
            const std::int64_t cap = std::min(priced.room + top[c] - rest, limit - rest0);
            of_use[j] = std::max(of_use[j], std::min(cap, largest));
        }
    return of_use;
}

// The cut that passes by, on side j, the growths whose pockets
// the filter drops one and all. Growth on a chain side is bounded by trees of
// the side's empty triangles, each counted at its area less its new corner's
// price, with points repeated and crossings allowed: over every depth up to I
// (a pocket has at most I triangles), so no real growth adds less. A pocket
// of c points or more passes the filter only where its reduced area is at
// most room - others_j(I - c') for some c' >= c.
inline growth_cut make_cut(const pocket_filter& filter, std::size_t j, const empty_triangles& t) {
    const std::uint32_t k = t.corners, in = filter.prices.inner_count;
    growth_cut cut{filter.prices.price.data(), std::vector<std::int64_t>(std::size_t{k} * k, 0), std::vector<std::int64_t>(in + 1)};
    // A growth brings each point once, so it adds no less than minus the sum
    // of the positive prices; held there, the trees (up to 2^I triangles at
    // depth I) also stay within 64 bits.
    std::int64_t gain = 0;
    for (const std::int64_t p : filter.prices.price) gain += std::max<std::int64_t>(p, 0);
    std::vector<std::int64_t> deeper(cut.growth.size());
    for (std::uint32_t depth = 0; depth < in; ++depth) {
        for (std::uint32_t u = 0; u < k; ++u)
            for (std::uint32_t v = 0; v < k; ++v) {
                std::int64_t least = 0;
                for (const empty_triangles::corner* c = t.begin(u, v); c != t.end(u, v); ++c)
                    least = std::min(least, c->area - cut.price[c->w] + cut.growth[u * k + c->w] + cut.growth[c->w * k + v]);
                deeper[u * k + v] = std::max(least, -gain);
            }
        if (deeper == cut.growth) break;
        cut.growth.swap(deeper);
    }
    std::int64_t rest = impossible;  // the least others_j(I - c') over c' >= c
    for (std::uint32_t c = in + 1; c-- > 0;) {
        rest = std::min(rest, filter.others[j * (in + 1) + in - c]);
        cut.most[c] = rest >= impossible ? -impossible : filter.room - rest;
    }
    return cut;
}

// A filter that also notes, per side and count, the least reduced area and
// the least area of every pocket it is shown.
struct noting_filter {
    pocket_filter filter;
    count_minima least;

    bool operator()(inner_set set, std::int64_t area) {
        least.note(filter.side * (filter.prices.inner_count + 1) + static_cast<std::size_t>(std::popcount(set)), filter.prices.reduced(set, area),
                   area);
        return filter(set, area);
    }
};

// Side a-b's minima per count over every pocket of doubled area at most
// `limit`, built without keeping them (count 0: the side kept).
inline count_minima least_per_count(const std::vector<point>& pts, const crossing_table& table, const std::vector<std::uint32_t>& inner,
                                    const empty_triangles& triangles, std::uint32_t a, std::uint32_t b, std::int64_t limit,
                                    const priced_bound& prices, const growth_cut* cut = nullptr) {
    count_minima least(inner.size() + 1);
    least.note(0, 0, 0);
    auto note = [&](inner_set set, std::int64_t area, const auto&) {
        least.note(static_cast<std::size_t>(std::popcount(set)), prices.reduced(set, area), area);
        return true;
    };
    pocket_builder builder{pts, table, inner, triangles, a, b, limit, circle_test_exact(pts), first_inner(inner.size()), note};
    builder.cut = cut;
    builder.run();
    return least;
}

}  // namespace polygon
