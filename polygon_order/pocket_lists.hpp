// Pockets found one hull side at a time. A simple polygon through all points is
// the hull minus one pocket per hull side, and a pocket of a polygon at least
// as large as some known one has at most the known loss of area. So pockets
// up to a largest area are listed per side, each once, and the search combines
// whole pockets: it never builds the same pocket again for each way the
// earlier sides were filled, and its bound is the least sum of real pockets.
// Cost: the sums take 8 (m + 4 + 2 s) 2^I bytes (I inner points, m hull
// sides, s of them in runs of three or more on one line), and 10 m 2^I more
// for passing sides that take nothing; up to I 2^I steps per side past the
// subset folds; a listed pocket takes 24 bytes
// and 4 per chain point, three times that while its list grows; limit: the
// memory budget.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

#include "budget.hpp"
#include "crossing.hpp"
#include "hull.hpp"
#include "pocket_builder.hpp"
#include "point.hpp"

namespace polygon {

// A pocket on one side: its doubled area, its inner points as a set over
// inner indices, and its chain (points strictly between the side's ends).
struct pocket_chain {
    std::int64_t area = 0;
    inner_set set = 0;
    std::uint32_t first = 0;  // the chain is `chain_points[first, first + length)`
    std::uint32_t length = 0;
};

struct side_pockets {
    std::vector<pocket_chain> pockets;  // smallest area first; the empty pocket (the side itself) first of all
    std::vector<std::uint32_t> chain_points;
    std::uint64_t bytes = 0;  // taken from the memory account
    std::int64_t least_dropped = impossible;  // the least area of a pocket left out as of no use

    void release(memory_account& account) {
        account.give_list(bytes);
        *this = {};
    }
};

// A side's list with only the side itself kept (the empty pocket).
inline side_pockets side_alone() { return side_pockets{{pocket_chain{}}, {}, 0, impossible}; }

// A list may hold twice its size while it grows, and the block it leaves
// stays until the new one is filled: three times its size at the peak.
constexpr std::uint64_t growth_charge = 3;

inline std::uint64_t list_bytes(std::size_t pockets, std::size_t chain_points) {
    return pockets * sizeof(pocket_chain) + chain_points * sizeof(std::uint32_t);
}

// Every pocket is of use to the search.
struct keep_every_pocket {
    bool operator()(inner_set, std::int64_t) { return true; }
};

// The pockets on side a-b of doubled area at most `limit` that `keep` takes
// (given set and area, every pocket met), each once, smallest area first; false, with nothing
// kept, when they would pass what the account has left, where the build
// stops unless `keep` is to be shown every pocket all the same. Copies (a
// pocket met cut in more than one way) are dropped in place, their chain
// points left unused. A cut whose tables are still to be made serves only a
// build that proves long: that one starts again with them, and what its first
// part showed `keep` or left out were real pockets, so it stands.
template <class Keep>
bool list_pockets(const std::vector<point>& pts, const crossing_table& table, const std::vector<std::uint32_t>& inner,
                  const empty_triangles& triangles, std::uint32_t a, std::uint32_t b, std::int64_t limit, Keep& keep,
                  memory_account& account, side_pockets& found, growth_cut* cut = nullptr, bool shows_all = false) {
    found = {};
    found.pockets.push_back({});
    bool full = false;  // past the budget: with `shows_all`, `keep` is still shown every pocket
    auto store = [&](inner_set set, std::int64_t area, const auto& chain_of) {
        if (!keep(set, area)) {
            found.least_dropped = std::min(found.least_dropped, area);
            return true;
        }
        if (full) return true;
        const std::vector<std::uint32_t>& chain = chain_of();
        const std::uint64_t more = growth_charge * list_bytes(1, chain.size());
        if (!account.take_list(more)) {
            if (shows_all) found.release(account), full = true;
            return shows_all;
        }
        found.bytes += more;
        found.pockets.push_back({area, set, static_cast<std::uint32_t>(found.chain_points.size()), static_cast<std::uint32_t>(chain.size())});
        found.chain_points.insert(found.chain_points.end(), chain.begin(), chain.end());
        return true;
    };
    auto meet = [&](const growth_cut* with, std::uint64_t states) {
        pocket_builder builder{pts, table, inner, triangles, a, b, limit, circle_test_exact(pts), first_inner(inner.size()), store};
        builder.cut = with, builder.states_left = states;
        builder.run();
        found.least_dropped = std::min(found.least_dropped, builder.least_cut);
        return std::pair{builder.stopped, builder.out_of_states};
    };
    const bool later = cut != nullptr && cut->make;
    auto [stopped, long_build] = meet(later ? nullptr : cut, later ? uncut_states : std::numeric_limits<std::uint64_t>::max());
    if (long_build) {
        const std::int64_t dropped = found.least_dropped;
        found.release(account);
        found.pockets.push_back({}), found.least_dropped = dropped, full = false;
        cut->make(*cut);
        std::tie(stopped, long_build) = meet(cut, std::numeric_limits<std::uint64_t>::max());
    }
    if (stopped || full) {
        found.release(account);
        return false;
    }
    const std::uint32_t* points = found.chain_points.data();
    auto chain_before = [&](const pocket_chain& x, const pocket_chain& y) {
        return std::lexicographical_compare(points + x.first, points + x.first + x.length, points + y.first, points + y.first + y.length);
    };
    auto same = [&](const pocket_chain& x, const pocket_chain& y) {
        return x.area == y.area && x.set == y.set && !chain_before(x, y) && !chain_before(y, x);
    };
    std::sort(found.pockets.begin(), found.pockets.end(), [&](const pocket_chain& x, const pocket_chain& y) {
        if (x.area != y.area) return x.area < y.area;
        if (x.set != y.set) return x.set < y.set;
        return chain_before(x, y);
    });
    found.pockets.erase(std::unique(found.pockets.begin(), found.pockets.end(), same), found.pockets.end());
    found.pockets.shrink_to_fit();
    found.chain_points.shrink_to_fit();
    const std::uint64_t kept = list_bytes(found.pockets.size(), found.chain_points.size());
    account.give_list(found.bytes - kept);
    found.bytes = kept;
    return true;
}

// The smallest entry over the subsets of each set, in place (I 2^I steps).
inline void least_over_subsets(std::vector<std::int64_t>& t, std::uint32_t inner_count) {
    for (std::uint32_t bit = 0; bit < inner_count; ++bit)
        for (std::size_t set = 0; set < t.size(); ++set)
            if ((set >> bit & 1) != 0) t[set] = std::min(t[set], t[set ^ (std::size_t{1} << bit)]);
}

// Which sides still to come in a run of three or more hull sides on one line
// may keep no pocket: two such sides that do not meet count as crossing
// (four distinct points on one line), so the sides a polygon keeps there are
// at most two neighbours.
enum class kept : std::uint8_t {
    two_neighbours,  // none kept in the run yet: any two neighbours ahead
    the_next,        // the side before was kept, first in the run: this one too at most
    no_more,         // none
};

// Per hull side j: the run of sides on its line that it ends (`run_end`, j
// itself outside runs of three or more), and its slot among the sides of such
// runs, or -1.
struct side_runs {
    std::vector<std::size_t> run_end;
    std::vector<std::int32_t> slot;
    std::size_t slots = 0;
};

// `on_line[j]`: whether side j and side j + 1 lie on one line. Boundary
// point 0 is a hull corner, so no run passes from the last side to side 0.
inline side_runs find_runs(const std::vector<char>& on_line) {
    const std::size_t m = on_line.size();
    side_runs r{std::vector<std::size_t>(m), std::vector<std::int32_t>(m, -1), 0};
    for (std::size_t j = 0; j < m;) {
        std::size_t end = j;
        while (end + 1 < m && on_line[end]) ++end;
        for (std::size_t k = j; k <= end; ++k) {
            r.run_end[k] = end;
            if (end - j >= 2) r.slot[k] = static_cast<std::int32_t>(r.slots++);
        }
        j = end + 1;
    }
    return r;
}

// What side j + 1 may keep after side j, allowed `k`, takes a pocket (kept:
// whether that is the side alone).
inline kept after_side(const side_runs& runs, std::size_t j, kept k, bool kept_side) {
    if (runs.slot[j] < 0 || runs.run_end[j] == j) return kept::two_neighbours;
    if (k == kept::two_neighbours) return kept_side ? kept::the_next : kept::two_neighbours;
    return kept::no_more;
}

// Bytes `least_pocket_sums` takes for m sides, I inner points and s sides in
// runs of three or more on one line: 8 per side and set for the sums, 10 for
// the skip over sides that take nothing.
inline std::uint64_t pocket_sums_bytes(std::uint64_t sides, std::uint64_t inner_count, std::uint64_t run_sides) {
    return (sides + 4 + 2 * run_sides) * (std::uint64_t{8} << inner_count) + sides * (std::uint64_t{10} << inner_count);
}

// The skip names sides in 16 bits: the sums serve up to this many sides.
using side_number = std::uint16_t;
constexpr std::uint64_t most_summed_sides = std::numeric_limits<side_number>::max();

// Marks a side the skip never passes: it shares a line with a neighbour, where
// keeping it is tested for crossings, or it is side 0.
constexpr std::int64_t skip_stop = -impossible;

// `at(j, set, k)`: the least doubled area of pockets on sides j.. that hold
// exactly `set` between them, one pocket per side, the sides kept as `k`
// allows, or `impossible` where that is more than `limit`; crossings between
// pockets are ignored otherwise, so it bounds what the sides can cost. A
// side's pockets are those listed, and, where `beyond[j]` is not
// `impossible`, also any pocket not listed: each of those has doubled area at
// least `beyond[j]` (the side's list holds every pocket below it) and may
// hold any nonempty set. Side 0 has only the entry of all inner points, the
// one the search asks for.
struct pocket_sums {
    std::size_t sets = 0;
    const side_runs& runs;
    std::vector<std::int64_t> any;         // per side j = 0..m, then set: as `kept::two_neighbours`
    std::vector<std::int64_t> next, none;  // per slot of a run side, then set: `kept::the_next`, `kept::no_more`
    // Per side j = 0..m-1, then set: the least sum of sides j.. for the set
    // with a pocket on side j (`skip_stop` where the skip stops anyway), and
    // the next side after j where that is less (m for none).
    std::vector<std::int64_t> taking;
    std::vector<side_number> lower;

    std::int64_t at(std::size_t j, std::uint32_t set, kept k) const {
        if (j >= runs.slot.size() || runs.slot[j] < 0 || k == kept::two_neighbours) return any[j * sets + set];
        return (k == kept::the_next ? next : none)[static_cast<std::size_t>(runs.slot[j]) * sets + set];
    }
    bool cuts(std::size_t j, inner_set set, kept k, std::int64_t room) const { return at(j, static_cast<std::uint32_t>(set), k) > room; }

    // The first side from j on that may take a pocket of `set` within `room`,
    // or m: every side passed lies on no line with a neighbour, and takes no
    // pocket within the room, so the search would only keep it. The search
    // is alive at j (sides j.. can hold the set within the room), and keeping
    // a side leaves it alive at the next, since the least sum there is the
    // smaller of keeping and taking.
    std::size_t next_taker(std::size_t j, inner_set set, std::int64_t room) const {
        const std::size_t m = taking.size() / sets;
        while (j < m && taking[j * sets + set] > room) j = lower[j * sets + set];
        return j;
    }
};

// Folds side j's nonempty pockets into `here`: here[s | t] = min(here[s | t],
// pocket of set s + after[t]) within the limit, for disjoint s and t.
struct side_fold {
    std::size_t sets;
    std::uint32_t inner_count;
    std::int64_t limit;
    std::vector<std::int64_t> least = std::vector<std::int64_t>(sets);  // per set: the side's least pocket
    std::vector<std::uint32_t> distinct{};                              // the sets the side's pockets hold
    std::vector<std::int64_t> below = std::vector<std::int64_t>(sets);  // scratch
    std::vector<std::uint32_t> coverable{};                             // scratch

    void take_side(const side_pockets& side) {
        std::fill(least.begin(), least.end(), impossible);
        distinct.clear();
        for (const pocket_chain& p : side.pockets) {
            const auto set = static_cast<std::uint32_t>(p.set);  // the sums run on fewer than 32 inner points
            if (set != 0 && least[set] == impossible) least[set] = p.area, distinct.push_back(set);
        }
    }

    void fold(const std::int64_t* after, std::int64_t beyond, std::int64_t* here) {
        const auto full = static_cast<std::uint32_t>(sets - 1);
        coverable.clear();
        for (std::uint32_t set = 0; set < sets; ++set)
            if (after[set] != impossible) coverable.push_back(set);
        double by_subsets = 0;
        for (std::uint32_t set : distinct) by_subsets += static_cast<double>(sets >> std::popcount(set));
        auto offer = [&](std::uint32_t set, std::uint32_t sub) {
            const std::int64_t sum = least[set] + after[sub];
            if (sum <= limit && sum < here[set | sub]) here[set | sub] = sum;
        };
        if (by_subsets <= static_cast<double>(distinct.size()) * static_cast<double>(coverable.size())) {
            for (std::uint32_t set : distinct) {
                const std::uint32_t others = full & ~set;
                // Subsets of `others` in increasing order, so both tables are read forward.
                for (std::uint32_t sub = 0;; sub = ((sub | ~others) + 1) & others) {
                    if (after[sub] != impossible) offer(set, sub);
                    if (sub == others) break;
                }
            }
        } else {
            for (std::uint32_t set : distinct)
                for (std::uint32_t sub : coverable)
                    if ((set & sub) == 0) offer(set, sub);
        }
        if (beyond == impossible) return;
        // A pocket not listed, with whatever the sides after hold below it.
        std::copy(after, after + sets, below.begin());
        least_over_subsets(below, inner_count);
        for (std::size_t set = 1; set < sets; ++set)
            if (const std::int64_t sum = beyond + below[set]; sum <= limit && sum < here[set]) here[set] = sum;
    }
};

// Per set, the next side whose `taking` is less: a stack of the sides after,
// values rising from the top, built backwards; a few sets at a time, so that
// each side's row is read once per cache line.
constexpr std::size_t linked_together = 8;

inline void link_lower(pocket_sums& r, std::size_t m) {
    r.lower.assign(m * r.sets, static_cast<side_number>(m));
    struct entry {
        std::int64_t taking;
        side_number side;
    };
    std::vector<std::vector<entry>> stacks(linked_together);
    for (std::size_t first = 0; first < r.sets; first += linked_together) {
        const std::size_t count = std::min(linked_together, r.sets - first);
        for (std::vector<entry>& stack : stacks) stack.clear();
        for (std::size_t j = m; j-- > 0;)
            for (std::size_t i = 0; i < count; ++i) {
                std::vector<entry>& stack = stacks[i];
                const std::int64_t v = r.taking[j * r.sets + first + i];
                while (!stack.empty() && stack.back().taking >= v) stack.pop_back();
                if (!stack.empty()) r.lower[j * r.sets + first + i] = stack.back().side;
                stack.push_back({v, static_cast<side_number>(j)});
            }
    }
}

// Into `r`, made for the same runs.
inline void least_pocket_sums(const std::vector<side_pockets>& sides, const std::vector<std::int64_t>& beyond,
                              const std::vector<char>& shares_line, std::uint32_t inner_count, std::int64_t limit, pocket_sums& r) {
    const std::size_t sets = std::size_t{1} << inner_count, m = sides.size();
    const auto full = static_cast<std::uint32_t>(sets - 1);
    const side_runs& runs = r.runs;
    r.sets = sets;
    r.any.assign((m + 1) * sets, impossible);
    r.next.assign(runs.slots * sets, impossible), r.none.assign(runs.slots * sets, impossible);
    r.taking.assign(m * sets, skip_stop);
    r.any[m * sets] = 0;
    side_fold f{sets, inner_count, limit};
    auto layer = [&](std::vector<std::int64_t>& t, std::size_t j) { return &t[static_cast<std::size_t>(runs.slot[j]) * sets]; };
    for (std::size_t j = m; j-- > 1;) {
        f.take_side(sides[j]);
        std::int64_t* any = &r.any[j * sets];
        const std::int64_t* after = &r.any[(j + 1) * sets];
        if (runs.slot[j] < 0 && !shares_line[j]) {
            std::int64_t* taking = &r.taking[j * sets];
            std::fill(taking, taking + sets, impossible);
            f.fold(after, beyond[j], taking);
            for (std::size_t set = 0; set < sets; ++set) any[set] = std::min(after[set], taking[set]);
            continue;
        }
        if (runs.slot[j] < 0) {
            std::copy(after, after + sets, any);
            f.fold(after, beyond[j], any);
            continue;
        }
        // In a run: the layers of side j + 1, or past the run's end whatever comes after.
        const bool last = runs.run_end[j] == j;
        const std::int64_t* after_next = last ? after : layer(r.next, j + 1);
        const std::int64_t* after_none = last ? after : layer(r.none, j + 1);
        std::int64_t* none_here = layer(r.none, j);
        std::int64_t* next = layer(r.next, j);
        f.fold(after_none, beyond[j], none_here);
        for (std::size_t set = 0; set < sets; ++set) next[set] = std::min(none_here[set], after_none[set]);
        std::copy(after_next, after_next + sets, any);
        f.fold(after, beyond[j], any);
    }
    // Side 0, for all inner points: a pocket there, or the side kept.
    f.take_side(sides[0]);
    const std::int64_t* after = &r.any[sets];
    std::int64_t root = runs.slot[0] < 0 ? after[full] : r.at(1, full, kept::the_next);
    for (const pocket_chain& p : sides[0].pockets)
        if (p.set != 0 && after[full & ~p.set] != impossible) root = std::min(root, p.area + after[full & ~p.set]);
    if (beyond[0] != impossible) root = std::min(root, beyond[0] + *std::min_element(after, after + sets));
    r.any[full] = root <= limit ? root : impossible;
    link_lower(r, m);
}

}  // namespace polygon
