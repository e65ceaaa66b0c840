// Which listed pockets a polygon within the best loss known can use, by the
// prices of the bound on what sides cost (priced_bound.hpp): a pocket whose
// reduced area, with the least the other sides can cost for the points left,
// passes the limit is of no use, and the search never needs it. The least
// each side can cost comes from what its listing met (`noting_filter`), at
// first from the round before (`least_before_listing`), or from meeting the
// side's pockets once more (`least_reduced_per_count`).
// Cost: (I + 1)^2 m steps to make a filter for m sides and I inner points,
// then O(I) per pocket met; memory 8 (I + 1) m bytes.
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

// What a round's listing met, for the next round's filter: per side and
// count the least reduced area over every pocket up to `largest`, at the
// prices then held.
struct listing_minima {
    std::vector<std::int64_t> least;
    std::vector<std::int64_t> price;
    std::int64_t largest = 0;
};

// Per side and count, at most the least reduced area at the prices `now`
// holds of any pocket met: a pocket up to `before.largest` lost at least
// before.least then, and the prices of its c points have grown since by at
// most the c largest growths; a larger one has at least that area, less the
// c largest prices.
inline std::vector<std::int64_t> least_before_listing(const listing_minima& before, const priced_bound& now) {
    const std::size_t width = now.inner_count + 1;
    std::vector<std::int64_t> grown{0}, top{0};
    for (std::size_t i = 0; i < now.inner_count; ++i)
        grown.push_back(now.price[i] - (before.price.empty() ? 0 : before.price[i])), top.push_back(now.price[i]);
    into_largest_sums(grown), into_largest_sums(top);
    std::vector<std::int64_t> least(now.sides * width, 0);
    for (std::size_t s = 0; s < now.sides; ++s)
        for (std::size_t c = 1; c < width; ++c) {
            const std::int64_t listed = before.least.empty() ? impossible : add_capped(before.least[s * width + c], -grown[c]);
            least[s * width + c] = std::min(listed, before.largest + 1 - top[c]);
        }
    return least;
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
    const std::size_t m = prices.sides, width = prices.inner_count + 1;
    auto join = [&](const std::int64_t* d, const std::int64_t* r, std::int64_t* out) {
        for (std::size_t t = 0; t < width; ++t) out[t] = impossible;
        for (std::size_t a = 0; a < width; ++a)
            if (r[a] < impossible)
                for (std::size_t t = a; t < width; ++t) out[t] = std::min(out[t], add_capped(d[t - a], r[a]));
    };
    std::vector<std::int64_t> before((m + 1) * width, impossible), after((m + 1) * width, impossible);
    before[0] = 0, after[m * width] = 0;  // sides before j; sides from j on
    for (std::size_t j = 0; j < m; ++j) join(&before[j * width], &least[j * width], &before[(j + 1) * width]);
    for (std::size_t j = m; j-- > 0;) join(&after[(j + 1) * width], &least[j * width], &after[j * width]);
    pocket_filter f{prices, std::vector<std::int64_t>(m * width), add_capped(limit, -prices.price_of(first_inner(prices.inner_count)))};
    for (std::size_t j = 0; j < m; ++j) join(&before[j * width], &after[(j + 1) * width], &f.others[j * width]);
    return f;
}

// A filter that also notes, per side and count, the least reduced area of
// every pocket it is shown.
struct noting_filter {
    pocket_filter filter;
    std::vector<std::int64_t> least;

    bool operator()(inner_set set, std::int64_t area) {
        std::int64_t& l = least[filter.side * (filter.prices.inner_count + 1) + static_cast<std::size_t>(std::popcount(set))];
        l = std::min(l, filter.prices.reduced(set, area));
        return filter(set, area);
    }
};

// The least reduced area per count over every pocket on side a-b of doubled
// area at most `limit`, built without keeping them (count 0: the side kept).
inline std::vector<std::int64_t> least_reduced_per_count(const std::vector<point>& pts, const crossing_table& table,
                                                         const std::vector<std::uint32_t>& inner, const empty_triangles& triangles,
                                                         std::uint32_t a, std::uint32_t b, std::int64_t limit, const priced_bound& prices) {
    std::vector<std::int64_t> least(inner.size() + 1, impossible);
    least[0] = 0;
    auto note = [&](inner_set set, std::int64_t area, const auto&) {
        std::int64_t& l = least[static_cast<std::size_t>(std::popcount(set))];
        l = std::min(l, prices.reduced(set, area));
        return true;
    };
    pocket_builder builder{pts, table, inner, triangles, a, b, limit, circle_test_exact(pts), first_inner(inner.size()), note};
    builder.run();
    return least;
}

}  // namespace polygon
