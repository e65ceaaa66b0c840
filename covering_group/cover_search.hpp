// The smallest cover search both covering programs run once they have
// credited the rounds: which fewest candidates together hold every round.
// Reduction by domination, then a depth-first search over 64-bit words that
// starts from the greedy cover's size and cuts nodes by three lower bounds:
// rounds with disjoint holders, the largest gain, and a feasible solution of
// the dual programme (which also bounds each child before it is entered,
// and bars every candidate whose slack alone lifts a cover to the best
// size). It branches on a round with the fewest allowed holders, the one
// whose holders gain most, trying larger gains first; with the barring,
// that leaves a third to a half of the nodes of the first such round tried
// in candidate order, on two `fives` games of 60 candidates. A node's bounds
// are built twice, for any x86-64 and for AVX2 (wide.hpp).
// Splitting the rounds into independent groups and remembering uncovered
// sets already searched were tried and left out: on random games of 50 to 60
// candidates neither a split nor a repeated set came up often enough to pay.
// Cost: exponential in the candidates left after the reduction; a node costs
//   O(candidates x round words + rounds x candidate words + holder entries),
//   a reduction pass O(candidates^2 x round words + rounds^2 x candidate
//   words); (candidates + 2) frames of (rounds + candidates) bits. The dual's
//   fixed point holds up to 2^31 rounds.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

#include "wide.hpp"

namespace cover {

using word = std::uint64_t;
inline constexpr std::size_t bits_per_word = 64;
inline constexpr std::size_t none = static_cast<std::size_t>(-1);

// Per candidate, its credited rounds: distinct, ascending.
using holdings = std::vector<std::vector<std::size_t>>;

inline std::size_t words_for(std::size_t bits) { return (bits + bits_per_word - 1) / bits_per_word; }
inline word bit_of(std::size_t i) { return word{1} << (i % bits_per_word); }
// Set bits of w. Written out because std::popcount becomes a library call
// on a baseline x86-64 build; compilers turn this form into the instruction
// where the target has one (inside a WIDE_TARGET function).
WIDE_INLINE std::size_t ones(word w) {
    w = w - ((w >> 1) & 0x5555555555555555ull);
    w = (w & 0x3333333333333333ull) + ((w >> 2) & 0x3333333333333333ull);
    w = (w + (w >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<std::size_t>((w * 0x0101010101010101ull) >> 56);
}
WIDE_INLINE std::size_t lowest(word w) { return static_cast<std::size_t>(std::countr_zero(w)); }

inline bool subset(const word* a, const word* b, std::size_t words) {
    for (std::size_t k = 0; k < words; ++k)
        if (a[k] & ~b[k]) return false;
    return true;
}

// The indices of the bit sets (each `words` words, sizes given) that survive
// one domination pass, in the order they are met. With `keep_smallest` the
// sets are met by ascending size and one that includes a kept set is dropped;
// otherwise by descending size and one inside a kept set is dropped. Equal
// sizes are met in index order, so of equal sets the first stays.
inline std::vector<std::size_t> drop_dominated(const std::vector<word>& sets, std::size_t words,
                                               const std::vector<std::size_t>& sizes, bool keep_smallest) {
    std::vector<std::size_t> order(sizes.size()), kept;
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return keep_smallest ? sizes[a] < sizes[b] : sizes[a] > sizes[b];
    });
    for (std::size_t i : order) {
        bool dominated = false;
        for (std::size_t j : kept) {
            const word *met = &sets[i * words], *held = &sets[j * words];
            if ((dominated = keep_smallest ? subset(held, met, words) : subset(met, held, words))) break;
        }
        if (!dominated) kept.push_back(i);
    }
    return kept;
}

// Drops rounds whose holders include all holders of another round (covering
// that one covers them) and candidates whose rounds lie within another
// candidate's, until nothing changes; neither changes the smallest cover size.
// Rounds end up numbered by ascending holder count, candidates by descending
// round count.
inline void reduce(holdings& held, std::size_t& rounds) {
    for (bool changed = true; changed;) {
        const std::size_t candidates = held.size(), per_round = words_for(candidates);
        std::vector<word> holders(rounds * per_round, 0);
        std::vector<std::size_t> holder_count(rounds, 0), new_id(rounds, none);
        for (std::size_t c = 0; c < candidates; ++c)
            for (std::size_t e : held[c]) holders[e * per_round + c / bits_per_word] |= bit_of(c), ++holder_count[e];
        const std::vector<std::size_t> kept_rounds = drop_dominated(holders, per_round, holder_count, true);
        for (std::size_t i = 0; i < kept_rounds.size(); ++i) new_id[kept_rounds[i]] = i;
        const std::size_t kept = kept_rounds.size(), per_candidate = words_for(kept);
        std::vector<word> rows(candidates * per_candidate, 0);
        std::vector<std::size_t> round_count(candidates, 0);
        for (std::size_t c = 0; c < candidates; ++c)
            for (std::size_t e : held[c])
                if (new_id[e] != none) rows[c * per_candidate + new_id[e] / bits_per_word] |= bit_of(new_id[e]), ++round_count[c];
        const std::vector<std::size_t> kept_candidates = drop_dominated(rows, per_candidate, round_count, false);
        holdings next;
        for (std::size_t c : kept_candidates) {
            next.emplace_back();
            for (std::size_t e : held[c])
                if (new_id[e] != none) next.back().push_back(new_id[e]);
            std::sort(next.back().begin(), next.back().end());
        }
        changed = kept < rounds || kept_candidates.size() < candidates;
        held = std::move(next);
        rounds = kept;
    }
}

// The reduced game as bit sets both ways (row c holds candidate c's rounds,
// column e the candidates holding round e) and as lists both ways, for the
// loops that visit every member whatever the node.
struct matrix {
    std::size_t candidates, rounds, words_per_row, words_per_column;
    std::vector<word> rows, columns;
    std::vector<std::uint32_t> rounds_of, holders_of;  // the lists, each cut at *_start
    std::vector<std::size_t> rounds_start, holders_start;

    matrix(const holdings& held, std::size_t round_count)
        : candidates(held.size()),
          rounds(round_count),
          words_per_row(words_for(round_count)),
          words_per_column(words_for(held.size())),
          rows(candidates * words_per_row, 0),
          columns(rounds * words_per_column, 0),
          rounds_start(candidates + 1, 0),
          holders_start(rounds + 1, 0) {
        std::vector<std::vector<std::uint32_t>> holders(rounds);
        for (std::size_t c = 0; c < candidates; ++c) {
            for (std::size_t e : held[c]) {
                rows[c * words_per_row + e / bits_per_word] |= bit_of(e);
                columns[e * words_per_column + c / bits_per_word] |= bit_of(c);
                rounds_of.push_back(static_cast<std::uint32_t>(e));
                holders[e].push_back(static_cast<std::uint32_t>(c));
            }
            rounds_start[c + 1] = rounds_of.size();
        }
        for (std::size_t e = 0; e < rounds; ++e) {
            holders_of.insert(holders_of.end(), holders[e].begin(), holders[e].end());
            holders_start[e + 1] = holders_of.size();
        }
    }
    const word* row(std::size_t c) const { return &rows[c * words_per_row]; }
    const word* column(std::size_t e) const { return &columns[e * words_per_column]; }
};

WIDE_INLINE bool has(const std::vector<word>& set, std::size_t i) { return (set[i / bits_per_word] >> (i % bits_per_word)) & 1; }

// A holder of the round branched on, with a lower bound on the cover size
// below it.
struct choice {
    std::size_t candidate, bound;
};

// One depth of the search: the rounds still uncovered, the candidates still
// allowed (a sibling tried before is barred from later branches) and the
// holders of the round branched on, in the order they are tried.
struct frame {
    std::vector<word> uncovered, allowed;
    std::vector<choice> branch;
    frame(std::size_t words_per_row, std::size_t words_per_column)
        : uncovered(words_per_row, 0), allowed(words_per_column, 0) {}
};

// Number of uncovered rounds a candidate holds.
WIDE_INLINE std::size_t gain(const matrix& mx, std::size_t c, const word* uncovered) {
    std::size_t g = 0;
    for (std::size_t k = 0; k < mx.words_per_row; ++k) g += ones(mx.row(c)[k] & uncovered[k]);
    return g;
}

// Size of the cover that takes the largest gain each time: the first bound.
inline std::size_t greedy_cover_size(const matrix& mx, std::vector<word> uncovered) {
    std::size_t size = 0;
    for (bool left = mx.rounds > 0; left; ++size) {
        std::size_t top = 0, most = 0;
        for (std::size_t c = 0; c < mx.candidates; ++c)
            if (std::size_t g = gain(mx, c, uncovered.data()); g > most) most = g, top = c;
        left = false;
        for (std::size_t k = 0; k < mx.words_per_row; ++k) uncovered[k] &= ~mx.row(top)[k], left = left || uncovered[k];
    }
    return size;
}

class searcher {
public:
    searcher(const matrix& mx, std::size_t first_bound, bool wide)
        : mx_(mx),
          wide_(wide),
          best_(first_bound),
          frames_(mx.candidates + 2, frame(mx.words_per_row, mx.words_per_column)),
          used_(mx.words_per_column, 0),
          gains_(mx.candidates, 0),
          slack_(mx.candidates, 0),
          share_(mx.rounds + 1, 0) {
        for (std::size_t g = 1; g <= mx.rounds; ++g) share_[g] = unit / g;
    }

    // Smallest cover size below the first bound, else the first bound.
    std::size_t run() {
        frame& root = frames_[0];
        for (std::size_t e = 0; e < mx_.rounds; ++e) root.uncovered[e / bits_per_word] |= bit_of(e);
        for (std::size_t c = 0; c < mx_.candidates; ++c) root.allowed[c / bits_per_word] |= bit_of(c);
        search(0);
        return best_;
    }

private:
    const matrix& mx_;
    bool wide_;  // examine a node with the WIDE_TARGET build
    std::size_t best_;
    std::vector<frame> frames_;
    std::vector<word> used_;       // disjoint bound: holders of the rounds counted so far
    std::vector<std::size_t> gains_;  // per allowed candidate: uncovered rounds it holds
    // Dual bound: weights of 1 are `unit`; 2^32 keeps the sum of one weight
    // per round within 64 bits for up to 2^31 rounds.
    static constexpr std::uint64_t unit = std::uint64_t{1} << 32;
    // A barred candidate's slack only ever limits a raise to less than it
    // could be, which keeps the bound valid, even after it wraps.
    static constexpr std::uint64_t barred_slack = ~std::uint64_t{0};
    std::vector<std::uint64_t> slack_;  // per candidate
    std::vector<std::uint64_t> share_;  // unit / g for every gain g

    // No allowed candidate takes more than the largest gain of the uncovered
    // rounds. Leaves every allowed candidate's gain in gains_, 0 for the
    // others, and sets the slacks for dual_bound.
    WIDE_INLINE std::size_t largest_gain(const frame& f) {
        std::fill(gains_.begin(), gains_.end(), 0);
        std::fill(slack_.begin(), slack_.end(), barred_slack);
        std::size_t most = 0;
        for (std::size_t j = 0; j < mx_.words_per_column; ++j)
            for (word b = f.allowed[j]; b; b &= b - 1) {
                const std::size_t c = j * bits_per_word + lowest(b);
                gains_[c] = gain(mx_, c, f.uncovered.data());
                slack_[c] = unit;
                most = std::max(most, gains_[c]);
            }
        return most;
    }

    // A feasible solution of the dual of the covering programme bounds the
    // cover size from below. Each uncovered round gets the weight 1 / (largest
    // gain of its allowed holders), so no candidate's rounds weigh more than
    // 1; then each round in turn is raised by the smallest slack left among
    // its holders. Weights are fixed point, rounded down, so the bound stays
    // valid without a tolerance. The inner loops run over whole lists of
    // holders without asking which are allowed: the others have no gain and
    // a slack far above 1, so they never set a weight or limit a raise.
    // Needs gains_ and slack_ from largest_gain.
    WIDE_INLINE std::uint64_t dual_bound(const frame& f) {
        std::uint64_t total = 0;
        for (std::size_t k = 0; k < mx_.words_per_row; ++k)
            for (word b = f.uncovered[k]; b; b &= b - 1) {
                const std::size_t e = k * bits_per_word + lowest(b);
                const std::size_t from = mx_.holders_start[e], to = mx_.holders_start[e + 1];
                std::size_t most = 0;
                for (std::size_t i = from; i < to; ++i) most = std::max(most, gains_[mx_.holders_of[i]]);
                const std::uint64_t weight = share_[most];
                for (std::size_t i = from; i < to; ++i) slack_[mx_.holders_of[i]] -= weight;
                total += weight;
            }
        for (std::size_t k = 0; k < mx_.words_per_row; ++k)
            for (word b = f.uncovered[k]; b; b &= b - 1) {
                const std::size_t e = k * bits_per_word + lowest(b);
                const std::size_t from = mx_.holders_start[e], to = mx_.holders_start[e + 1];
                std::uint64_t room = unit;
                for (std::size_t i = from; i < to; ++i) room = std::min(room, slack_[mx_.holders_of[i]]);
                for (std::size_t i = from; i < to; ++i) slack_[mx_.holders_of[i]] -= room;
                total += room;
            }
        return total;
    }

    WIDE_INLINE static std::size_t rounded_up(std::uint64_t fixed) { return static_cast<std::size_t>((fixed + unit - 1) / unit); }

    // A cover of the uncovered rounds that takes candidate c has at least
    // dual + (slack of c) members, each member's rounds weighing 1 minus its
    // slack. An allowed candidate whose slack lifts that to `best_` is barred
    // from the whole subtree: no smaller cover is lost.
    WIDE_INLINE void bar_by_slack(frame& f, std::size_t depth, std::uint64_t dual) {
        for (std::size_t j = 0; j < mx_.words_per_column; ++j)
            for (word b = f.allowed[j]; b; b &= b - 1)
                if (const std::size_t c = j * bits_per_word + lowest(b); depth + rounded_up(dual + slack_[c]) >= best_)
                    f.allowed[j] &= ~bit_of(c), gains_[c] = 0;
    }

    // The round to branch on: the fewest allowed holders, and of those the
    // round whose holders gain the most together, so that each child covers
    // much. None when some round has no allowed holder, or when `room` rounds
    // have pairwise disjoint allowed holders (each needs its own candidate).
    WIDE_INLINE std::size_t branch_round(const frame& f, std::size_t room) {
        std::fill(used_.begin(), used_.end(), 0);
        std::size_t pick = none, fewest = none, most = 0, apart = 0;
        for (std::size_t k = 0; k < mx_.words_per_row; ++k)
            for (word b = f.uncovered[k]; b; b &= b - 1) {
                const std::size_t e = k * bits_per_word + lowest(b);
                const word* holders = mx_.column(e);
                std::size_t count = 0;
                bool disjoint = true;
                for (std::size_t j = 0; j < mx_.words_per_column; ++j) {
                    const word a = holders[j] & f.allowed[j];
                    count += ones(a);
                    disjoint = disjoint && !(a & used_[j]);
                }
                if (count == 0) return none;
                if (disjoint) {
                    if (++apart >= room) return none;
                    for (std::size_t j = 0; j < mx_.words_per_column; ++j) used_[j] |= holders[j] & f.allowed[j];
                }
                if (count > fewest) continue;
                std::size_t together = 0;
                for (std::size_t j = 0; j < mx_.words_per_column; ++j)
                    for (word a = holders[j] & f.allowed[j]; a; a &= a - 1) together += gains_[j * bits_per_word + lowest(a)];
                if (count < fewest || together > most) fewest = count, most = together, pick = e;
            }
        return pick;
    }

    // The bounds of a node, cutting it when one reaches best_, and the round
    // to branch on: none when the node is cut. Leaves the dual bound in
    // `dual` and the slacks and gains for the branches.
    WIDE_INLINE std::size_t examine(frame& f, std::size_t depth, std::size_t left, std::uint64_t& dual) {
        const std::size_t most = largest_gain(f);  // 0: no allowed candidate holds a round left
        if (most == 0 || depth + (left + most - 1) / most >= best_) return none;
        dual = dual_bound(f);
        if (depth + rounded_up(dual) >= best_) return none;
        bar_by_slack(f, depth, dual);
        return branch_round(f, best_ - depth);
    }
    std::size_t examine_plain(frame& f, std::size_t depth, std::size_t left, std::uint64_t& dual) {
        return examine(f, depth, left, dual);
    }
    WIDE_TARGET std::size_t examine_wide(frame& f, std::size_t depth, std::size_t left, std::uint64_t& dual) {
        return examine(f, depth, left, dual);
    }

    void search(std::size_t depth) {
        frame& f = frames_[depth];
        std::size_t left = 0;
        for (word w : f.uncovered) left += ones(w);
        if (left == 0) {
            best_ = std::min(best_, depth);
            return;
        }
        if (depth + 1 >= best_) return;
        std::uint64_t dual = 0;
        const std::size_t pick = wide_ ? examine_wide(f, depth, left, dual) : examine_plain(f, depth, left, dual);
        if (pick == none) return;
        // The dual solution stays feasible in every child: without candidate
        // c's rounds it bounds the child by dual - (1 - slack of c). Holders
        // with the larger gain go first.
        f.branch.clear();
        for (std::size_t i = mx_.holders_start[pick]; i < mx_.holders_start[pick + 1]; ++i)
            if (const std::size_t c = mx_.holders_of[i]; has(f.allowed, c))
                f.branch.push_back({c, rounded_up(dual - unit + slack_[c])});
        std::stable_sort(f.branch.begin(), f.branch.end(),
                         [&](const choice& a, const choice& b) { return gains_[a.candidate] > gains_[b.candidate]; });
        frame& next = frames_[depth + 1];
        for (const choice& h : f.branch) {
            if (depth + 1 >= best_) return;
            f.allowed[h.candidate / bits_per_word] &= ~bit_of(h.candidate);
            if (depth + 1 + h.bound >= best_) continue;
            for (std::size_t k = 0; k < mx_.words_per_row; ++k) next.uncovered[k] = f.uncovered[k] & ~mx_.row(h.candidate)[k];
            next.allowed = f.allowed;
            search(depth + 1);
        }
    }
};

// Smallest number of candidates whose rounds (each below `rounds`) cover all
// `rounds` rounds, or none when even all of them together do not. `wide`
// runs the search's bounds in the WIDE_TARGET build; the answer is the same.
inline std::size_t min_cover(holdings held, std::size_t rounds, bool wide = wide::available()) {
    if (rounds == 0) return 0;  // the empty group
    std::vector<char> is_held(rounds, 0);
    std::size_t covered = 0;
    for (const auto& mine : held)
        for (std::size_t e : mine) covered += !is_held[e], is_held[e] = 1;
    if (covered < rounds) return none;
    reduce(held, rounds);
    const matrix mx(held, rounds);
    std::vector<word> all(mx.words_per_row, 0);
    for (std::size_t e = 0; e < rounds; ++e) all[e / bits_per_word] |= bit_of(e);
    return searcher(mx, greedy_cover_size(mx, all), wide).run();
}

}  // namespace cover
