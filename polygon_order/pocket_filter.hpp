// Which listed pockets a polygon within the best loss known can use, by the
// prices of the bound on what sides cost (priced_bound.hpp): a pocket whose
// reduced area, with the least the other sides can cost for the points left,
// passes the limit is of no use, and the search never needs it; nor one past
// the largest area such a pocket can have on its side (`largest_of_use`).
// The least each side can cost comes from what its listing met
// (`noting_filter`), at first from the round before (`least_before_listing`),
// or from meeting the side's pockets once more (`least_per_count`).
// Cost: (I + 1)^2 m steps to make a filter for m sides and I inner points,
// then O(I) per pocket met; memory 16 (I + 1) m bytes. A side's cut takes
// up to (I + 2)^2 T I^2 / 2 steps, T its empty triangles per chain side, and
// 8 (I + 1) bytes per chain side and triangle, at most 16 MiB.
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

// Work spent on the growth table of one side, in triangle-and-count steps:
// past it the counts left keep only the bound by prices, which holds alone.
constexpr std::uint64_t growth_work = std::uint64_t{1} << 25;
// A cut's tables hold an entry per chain side or triangle and count: past this
// many (16 MiB, of the budget's fixed reserve) the side is built uncut.
constexpr std::size_t cut_entries_most = std::size_t{1} << 21;

// The least growth of trees of empty triangles per chain side and count d,
// at prices `price`, `top[d]` the d largest of them. A tree of d triangles
// on chain side u-v is a triangle (u, w, v) of the side's list and trees of
// d1 and d2 triangles on u-w and w-v, d1 + d2 = d - 1, so over every such
// choice, with points repeated and crossings allowed, the least of
//     area(u, w, v) - price(w) + growth(u-w, d1) + growth(w-v, d2)
// is at most what any real tree adds; so is minus the d largest prices, since
// a real tree brings d distinct points and triangles have positive area, and
// each entry is held at least there, and at most `growth_cap` (lowering a
// lower bound keeps it one). Triangles past `cut_scale` in area are left out:
// the trees serve only builds within limits up to it. With prices whose
// absolute values add up to at most `cut_scale`, every sum fits.
struct tree_growth {
    std::vector<std::int64_t> growth;  // per chain side u * corners + v, then count; `growth_cap` where no tree has it
    std::vector<std::uint32_t> reach;  // per chain side: the largest count of a tree
};

inline tree_growth find_tree_growth(const empty_triangles& t, const std::int64_t* price, const std::vector<std::int64_t>& top, std::uint32_t in) {
    const std::uint32_t k = t.corners, width = in + 1;
    const std::size_t sides = std::size_t{k} * k;
    tree_growth g{std::vector<std::int64_t>(sides * width, growth_cap), std::vector<std::uint32_t>(sides, 0)};
    for (std::size_t e = 0; e < sides; ++e) g.growth[e * width] = 0;  // the side kept
    std::uint64_t work = 0;
    std::uint32_t d = 1;
    for (bool any = true; d <= in && any && work <= growth_work; ++d) {
        any = false;  // a tree of d + 1 triangles less a leaf is one of d on the same side
        for (std::uint32_t u = 0; u < k; ++u)
            for (std::uint32_t v = 0; v < k; ++v) {
                std::int64_t least = growth_cap;
                for (const empty_triangles::corner* c = t.begin(u, v); c != t.end(u, v) && c->area <= cut_scale; ++c) {
                    const std::size_t left = std::size_t{u} * k + c->w, right = std::size_t{c->w} * k + v;
                    const std::int64_t* g1 = &g.growth[left * width];
                    const std::int64_t* g2 = &g.growth[right * width];
                    const std::uint32_t from = d - 1 > g.reach[right] ? d - 1 - g.reach[right] : 0, to = std::min(d - 1, g.reach[left]);
                    for (std::uint32_t d1 = from; d1 <= to; ++d1)
                        least = std::min(least, c->area - price[c->w] + within_cap(g1[d1] + g2[d - 1 - d1]));
                    work += to >= from ? to - from + 1 : 1;
                }
                if (least >= growth_cap) continue;
                g.growth[(std::size_t{u} * k + v) * width + d] = std::max(least, -top[d]);
                g.reach[std::size_t{u} * k + v] = d, any = true;
            }
    }
    // Past the work: any count a tree may have, at the bound by prices alone.
    for (std::size_t e = 0; e < sides && d <= in && work > growth_work; ++e)
        if (g.reach[e] + 1 == d) {
            for (std::uint32_t c = d; c <= in; ++c) g.growth[e * width + c] = -top[c];
            g.reach[e] = in;
        }
    return g;
}

// Whether the prices' absolute values add up to at most `cut_scale`; each is
// at most the hull's doubled area / 64, so the sum fits.
inline bool prices_fit_trees(const std::vector<std::int64_t>& price) {
    std::int64_t spread = 0;
    for (const std::int64_t p : price) spread += p < 0 ? -p : p;
    return spread <= cut_scale;
}

// The cut that passes by, on side j, the growths whose pockets the filter
// drops one and all (`growth_cut`), on the trees of `find_tree_growth`.
inline growth_cut build_cut(const pocket_filter& filter, std::size_t j, const empty_triangles& t) {
    const std::uint32_t k = t.corners, in = filter.prices.inner_count, width = in + 1;
    growth_cut cut{filter.prices.price.data(), width, {}, {}, {}, {}, {}, filter.room, false};
    if (!prices_fit_trees(filter.prices.price) || (t.by_area.size() + std::size_t{k} * k) * width > cut_entries_most) return cut;
    cut.cuts = true;
    for (std::uint32_t c = 0; c < width; ++c) cut.others.push_back(std::min(filter.others[j * width + c], growth_cap));
    tree_growth g = find_tree_growth(t, cut.price, filter.prices.top_prices(first_inner(in)), in);
    cut.growth = std::move(g.growth), cut.reach = std::move(g.reach);
    // The pairs each triangle makes, its sides' trees joined.
    cut.pair.assign(t.by_area.size() * width, growth_cap), cut.pair_reach.assign(t.by_area.size(), 0);
    for (std::uint32_t u = 0; u < k; ++u)
        for (std::uint32_t v = 0; v < k; ++v)
            for (const empty_triangles::corner* c = t.begin(u, v); c != t.end(u, v); ++c) {
                const auto at = static_cast<std::size_t>(c - t.by_area.data());
                const std::size_t left = std::size_t{u} * k + c->w, right = std::size_t{c->w} * k + v;
                const std::int64_t* g1 = &cut.growth[left * width];
                const std::int64_t* g2 = &cut.growth[right * width];
                std::int64_t* out = &cut.pair[at * width];
                for (std::uint32_t a = 0; a <= cut.reach[right]; ++a)
                    for (std::uint32_t b = 0; b <= cut.reach[left] && a + b <= in; ++b) out[a + b] = std::min(out[a + b], within_cap(g2[a] + g1[b]));
                cut.pair_reach[at] = std::min(in, cut.reach[left] + cut.reach[right]);
            }
    return cut;
}

// The same, its tables made only once a build proves long; `filter` and `t`
// outlive it.
inline growth_cut make_cut(const pocket_filter& filter, std::size_t j, const empty_triangles& t) {
    growth_cut cut;
    cut.make = [&filter, j, &t](growth_cut& c) { c = build_cut(filter, j, t); };
    return cut;
}

// Raises side j's minima in `least` to what its trees of empty triangles
// give: a pocket of c points on hull side a-b is a tree of c triangles on
// it, so it has at least the trees' least reduced area at the prices, and at
// least their least area (the trees at no prices); where no tree has c
// triangles, no pocket has c points. Only where no triangle passes
// `cut_scale`, which the trees leave out.
inline void raise_by_trees(count_minima& least, std::size_t j, const empty_triangles& t, const priced_bound& prices) {
    const std::uint32_t in = prices.inner_count, width = in + 1, k = t.corners;
    if (std::any_of(t.by_area.begin(), t.by_area.end(), [](const empty_triangles::corner& c) { return c.area > cut_scale; })) return;
    const std::size_t hull_side = (std::size_t{k} - 2) * k + (k - 1);  // corners I and I + 1
    auto raise = [&](std::vector<std::int64_t>& v, const tree_growth& g) {
        for (std::uint32_t c = 1; c < width; ++c) {
            const std::int64_t at_least = g.growth[hull_side * width + c];
            v[j * width + c] = std::max(v[j * width + c], at_least >= growth_cap ? impossible : at_least);
        }
    };
    const std::vector<std::int64_t> unpriced(in, 0), no_top(width, 0);
    raise(least.area, find_tree_growth(t, unpriced.data(), no_top, in));
    if (prices_fit_trees(prices.price)) raise(least.reduced, find_tree_growth(t, prices.price.data(), prices.top_prices(first_inner(in)), in));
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
                                    const priced_bound& prices, growth_cut* cut = nullptr) {
    if (cut != nullptr && cut->make) cut->make(*cut);  // the sides it serves are long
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
