// The branch and bound over visiting orders for the largest |trapezoid sum|,
// crossing sides allowed. Orders start at point 0 (rotations keep the sum). A
// reversed order negates the sum, so the largest |sum| is the largest sum over
// directed cycles, and a mirrored run (every weight negated) finds the orders
// of the other sign.
//
// Bound of a prefix 0 .. e: its sum plus the best cycle cover of the rest, the
// path contracted to one arc from e back to 0: an assignment of each of e and
// the unvisited points to a successor among the unvisited points and 0, no
// point to itself, and e not straight to 0 while points remain. Its duals are
// kept from the parent: a child drops one row and one column, which frees at
// most two rows, each matched again by one shortest augmenting path, so a node
// costs O(k^2) for k open points. The parent's duals also bound every child
// before it is entered (its reduced cost is what the child loses at least).
// A cover may be a set of small loops; the bound by arborescences
// (arborescence_bound.hpp) sees them, and cuts where the assignment fails to:
// at the root, and at nodes where the root shows it pays (concentric rings of
// 40 points: root gap 1-2 % by the assignment, 0.0005-0.13 % by the trees).
// The largest sum is first probed for from cutoffs above the incumbent, where
// the trees cut hardest; the search that must beat the incumbent runs only if
// the probes do not settle it, and not where only a few sums lie between the
// incumbent and the least cutoff the probes proved: those are sought as
// targets from the top down, and the first one met is the largest.
// Where maps of the square take the points onto themselves
// (cycle_symmetry.hpp), cycles that an image beats are skipped: at the first
// gap in the search for the largest sum, at the first step in the searches
// for the first order.
// A budget of work, where one is given, stops every search once spent; the
// caller then answers by other means.
// Cost: exponential in the worst case, O(k^2) per node, O(k^3) per step of the
// tree bound where it is tried (6 a node); O(n^2) memory for the
// weights and the duals of every depth, and a table of searched states of at
// most 32 MiB (sets of up to 128 open points; past that none). Exact where
// every sum of n terms fits in 64 bits.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

#include "arborescence_bound.hpp"
#include "cycle_improver.hpp"
#include "cycle_symmetry.hpp"
#include "int128.hpp"
#include "point.hpp"
#include "polygon.hpp"
#include "searched_states.hpp"

namespace polygon {

using wide_dual = int128::i128;
using wide_dual_bits = int128::u128;

// Points the search takes: its state is a few arrays of n entries per depth.
constexpr std::uint32_t search_limit = 1024;

// The work the searches of one answer may do between them, in inner-loop
// steps (entry_steps a node, and what the tree bound counts); once it is
// spent every search stops and its answer means nothing. Unlimited unless set.
struct search_budget {
    std::uint64_t left = std::numeric_limits<std::uint64_t>::max();
    bool spent = false;
    // Whether `steps` more fit; if not, the budget is spent.
    bool take(std::uint64_t steps) {
        if (left < steps) return left = 0, spent = true, false;
        return left -= steps, true;
    }
};

// Whether 64-bit duals hold every value of the search. Each augmenting path
// moves a dual by at most (2k + 1) times the largest term L, and a state lies
// at most 3n paths from a zero start, so duals stay within 7 n^2 L and path
// lengths within twice that plus 2n L, at most 16 n^2 L. The largest value
// met, a path length plus two duals and a term, stays within 31 n^2 L, below
// reach_factor n^2 L.
constexpr std::int64_t reach_factor = 32;
inline bool narrow_duals_fit(std::int64_t largest, std::uint32_t n) {
    const wide_dual reach = wide_dual{reach_factor} * n * n * largest;
    return largest >= 0 && reach <= std::numeric_limits<std::int64_t>::max();
}

// The depth-first search over orders from point 0 under one set of weights.
template <class W>
class order_search {
public:
    order_search(const std::vector<point>& pts, bool mirrored, search_budget& budget)
        : budget_(budget), w_(pts, mirrored), n_(w_.n), memo_(n_, budget.left / state_steps_least), level_(n_), open_(n_), ranked_(n_), visited_(n_, 0),
          cols_(n_), slot_of_(n_), pending_(n_), dist_(n_), from_(n_), trees_(tree_reach(w_)),
          lambda_(n_, std::vector<W>(n_, 0)), symmetry_(pts), gaps_(n_ + 1) {
        for (duals& d : level_) d.u.resize(n_), d.v.resize(n_), d.row_to.resize(n_), d.col_from.resize(n_);
        twin_before_.assign(n_, -1);
        for (std::uint32_t c = 1; c < n_; ++c)
            for (std::uint32_t q = c; q-- > 0;)
                if (pts[q] == pts[c]) {
                    twin_before_[c] = static_cast<std::int32_t>(q);
                    break;
                }
    }

    const side_weights& weights() const { return w_; }

    // A cycle through every point from the root's cover: each loop of the
    // cover is joined to the one through 0 by the exchange of two sides that
    // loses least. A good start for a local search where the cover's gap is
    // small. O(n^2) after the root.
    std::vector<std::uint32_t> joined_cover() {
        root();
        const duals& d = level_[0];
        std::vector<std::uint32_t> next(n_);
        for (std::uint32_t r = 0; r < n_; ++r) next[r] = static_cast<std::uint32_t>(d.row_to[r]);
        std::vector<char> joined(n_, 0);
        std::vector<std::uint32_t> tour;
        for (std::uint32_t x = 0; !joined[x]; x = next[x]) joined[x] = 1, tour.push_back(x);
        for (std::uint32_t p = 1; p < n_; ++p) {
            if (joined[p]) continue;
            std::vector<std::uint32_t> loop;
            for (std::uint32_t x = p; !joined[x]; x = next[x]) joined[x] = 1, loop.push_back(x);
            W best = std::numeric_limits<W>::min();
            std::uint32_t at_a = 0, at_b = p;
            for (std::uint32_t a : tour)
                for (std::uint32_t b : loop) {
                    const W change = W{w_(a, next[b])} + w_(b, next[a]) - w_(a, next[a]) - w_(b, next[b]);
                    if (change > best) best = change, at_a = a, at_b = b;
                }
            std::swap(next[at_a], next[at_b]);
            tour.insert(tour.end(), loop.begin(), loop.end());
        }
        std::vector<std::uint32_t> cycle{0};
        for (std::uint32_t x = next[0]; x != 0; x = next[x]) cycle.push_back(x);
        return cycle;
    }

    // Whether this search probes (see probe) before it must beat an incumbent.
    bool probes() const { return n_ >= probed_least; }

    // Whether the root's bounds or the probes settle the largest sum over
    // directed cycles, given one reached by some cycle; `reached` then holds
    // it, and otherwise the best sum the probes met. True also where they
    // spend the budget, which the caller sees.
    bool settled(std::int64_t& reached) {
        const W cover = root();
        if (start_trees(cover, reached)) return true;
        ceiling_ = static_cast<std::int64_t>(std::min<W>(top_bound(cover), std::numeric_limits<std::int64_t>::max()));
        return probes() && (probe(cover, reached) || budget_.spent);
    }

    // The largest sum no cycle is above, as proved by settled().
    std::int64_t ceiling() const { return ceiling_; }

    // The largest sum over directed cycles, given one reached by some cycle.
    std::int64_t largest_sum(std::int64_t reached) {
        best_ = reached;
        memo_.clear();
        const W cover = root();
        if (!start_trees(cover, best_)) improve(0, 0, cover);
        return best_;
    }

    // Whether the tree bound was seen to pay at nodes: a search may take
    // over that judgement from another of the same points.
    bool trees_pay() const { return trees_at_nodes_; }
    void take_trees_judgement(bool pay) { trees_judged_ = true, trees_at_nodes_ = pay; }

    // The lexicographically first order from point 0 whose sum is `target`, no
    // later than `limit` (empty: no limit); empty when there is none.
    std::vector<std::uint32_t> first_reaching(std::int64_t target, const std::vector<std::uint32_t>& limit) {
        target_ = target;
        limit_ = limit;
        found_.clear();
        memo_.clear();
        const W cover = root();
        if (!start_trees(cover, target - 1)) first(0, 0, cover, !limit_.empty());
        return found_;
    }

private:
    struct duals {
        std::vector<W> u, v;                           // rows: path end and open points; columns: open points and 0
        std::vector<std::int32_t> row_to, col_from;    // the matching, -1 where free
    };
    using unsigned_w = std::conditional_t<sizeof(W) == 8, std::uint64_t, wide_dual_bits>;

    search_budget& budget_;
    side_weights w_;
    std::uint32_t n_;
    searched_states memo_;
    std::vector<duals> level_;                       // duals of the node at each depth
    std::vector<std::vector<std::uint32_t>> open_;   // unvisited points at each depth, ascending
    std::vector<std::vector<std::pair<W, std::uint32_t>>> ranked_;  // children at each depth, by reduced cost
    std::vector<std::uint32_t> path_;
    std::vector<char> visited_;
    std::vector<std::uint32_t> cols_, slot_of_, pending_, settled_;  // scratch of one augmenting path, by slot
    std::vector<W> dist_;
    std::vector<std::int32_t> from_;
    arborescence_bound<W> trees_;
    std::vector<std::vector<W>> lambda_;  // multipliers of the tree bound at each depth, by point
    bool trees_started_ = false, trees_at_nodes_ = false, trees_judged_ = false;
    search_budget probe_budget_{0};  // what the probes may still do, while probing_
    bool probing_ = false;
    W root_tree_ = 0;  // the tree bound of the root's completions
    std::uint64_t tree_tries_ = 0, tree_cuts_ = 0;  // nodes the tree bound was tried at, and cut
    std::int64_t best_ = 0, target_ = 0;
    std::int64_t ceiling_ = 0;  // no cycle's sum is above it, as the root and the probes proved
    std::vector<std::uint32_t> limit_, found_;
    std::vector<std::int32_t> twin_before_;  // the previous point at the same position, or -1
    cycle_symmetry symmetry_;
    std::vector<cycle_symmetry::gaps> gaps_;  // the gap rule's state at each depth

    // Whether the step from the path's end, at `depth`, to c (0: the closing
    // side) leads only to cycles that a symmetric image beats
    // (cycle_symmetry.hpp): by the gap rule in the search for the largest sum
    // where it applies, else by the first step.
    bool skipped(std::uint32_t depth, std::uint32_t c, bool for_largest) {
        if (!symmetry_.any()) return false;
        return skipped_by_image(depth, c, for_largest);
    }
    // Out of line, so that the searches' loops stay small where no map applies.
    [[gnu::noinline]] bool skipped_by_image(std::uint32_t depth, std::uint32_t c, bool for_largest) {
        if (for_largest && symmetry_.gapped()) {
            gaps_[depth + 1] = gaps_[depth];
            return !symmetry_.step(gaps_[depth + 1], depth + 1, c);
        }
        return symmetry_.beaten(path_.size() > 1 ? path_[1] : c, path_.back(), c);
    }

    // The memo's key for the path end c once `skipped` passed it: what is
    // skipped below a node depends on the rule's state too.
    std::uint32_t memo_end(std::uint32_t depth, std::uint32_t c, bool for_largest) const {
        constexpr std::uint32_t end_bits = 8;  // the memo holds sets of at most 129 points
        if (!symmetry_.any()) return c;
        if (for_largest && symmetry_.gapped()) return c | gaps_[depth + 1].key(depth + 1) << end_bits;
        return c | (path_.size() > 1 ? path_[1] : c) << end_bits;
    }

    // Points at one position are interchangeable, and of equivalent orders the
    // first visits them in increasing order: so only the first unvisited one
    // of each position is tried.
    bool waits_for_twin(std::uint32_t c) const {
        return twin_before_[c] >= 0 && !visited_[static_cast<std::uint32_t>(twin_before_[c])];
    }

    static constexpr W unreached = std::numeric_limits<W>::max();

    bool allowed(std::uint32_t r, std::uint32_t c, std::uint32_t end, bool open_left) const {
        return r != c && !(r == end && c == 0 && open_left);
    }

    point_set open_set(std::uint32_t depth) const {
        point_set s = 0;
        for (std::uint32_t p : open_[depth]) s |= point_set{1} << (p - 1);
        return s;
    }

    // One shortest augmenting path from the free row s, in reduced costs. The
    // columns sit in slots; the unsettled ones are listed in pending_, and the
    // nearest of them is found while relaxing.
    void augment(duals& d, std::uint32_t s, std::uint32_t end, const std::vector<std::uint32_t>& open) {
        const bool open_left = !open.empty();
        std::uint32_t m = 0;
        for (std::uint32_t c : open) cols_[m++] = c;
        cols_[m++] = 0;
        W least = unreached;
        std::uint32_t nearest = 0;
        for (std::uint32_t k = 0; k < m; ++k) {
            const std::uint32_t c = cols_[k];
            slot_of_[c] = k, pending_[k] = k, from_[k] = static_cast<std::int32_t>(s);
            dist_[k] = allowed(s, c, end, open_left) ? d.u[s] + d.v[c] - w_(s, c) : unreached;
            if (dist_[k] < least) least = dist_[k], nearest = k;
        }
        settled_.clear();
        std::uint32_t left = m, t = 0;
        while (true) {
            const std::uint32_t k = pending_[nearest];
            pending_[nearest] = pending_[--left];
            const std::uint32_t j = cols_[k];
            if (d.col_from[j] < 0) {
                t = k;
                break;
            }
            settled_.push_back(k);
            const auto i = static_cast<std::uint32_t>(d.col_from[j]);
            const W base = dist_[k] + d.u[i];
            const std::int64_t* from_i = &w_.w[std::size_t{i} * n_];
            const bool closing_barred = i == end && open_left;
            least = unreached;
            for (std::uint32_t q = 0; q < left; ++q) {
                const std::uint32_t kk = pending_[q], c = cols_[kk];
                if (c != i && !(c == 0 && closing_barred)) {
                    const W through = base + d.v[c] - from_i[c];
                    if (through < dist_[kk]) dist_[kk] = through, from_[kk] = static_cast<std::int32_t>(i);
                }
                if (dist_[kk] < least) least = dist_[kk], nearest = q;
            }
        }
        const W length = dist_[t];
        d.u[s] -= length;
        for (std::uint32_t k : settled_) {
            const W slack = length - dist_[k];
            const std::uint32_t c = cols_[k];
            d.v[c] += slack;
            d.u[static_cast<std::uint32_t>(d.col_from[c])] -= slack;
        }
        for (std::uint32_t c = cols_[t];;) {
            const auto r = static_cast<std::uint32_t>(from_[slot_of_[c]]);
            const std::int32_t was = d.row_to[r];
            d.row_to[r] = static_cast<std::int32_t>(c), d.col_from[c] = static_cast<std::int32_t>(r);
            if (r == s) break;
            c = static_cast<std::uint32_t>(was);
        }
    }

    // Matches every free row; returns the sum of the duals (the cover's value).
    W settle(duals& d, std::uint32_t end, const std::vector<std::uint32_t>& open) {
        if (d.row_to[end] < 0) augment(d, end, end, open);
        for (std::uint32_t r : open)
            if (d.row_to[r] < 0) augment(d, r, end, open);
        unsigned_w sum = static_cast<unsigned_w>(d.u[end]) + static_cast<unsigned_w>(d.v[0]);
        for (std::uint32_t p : open) sum += static_cast<unsigned_w>(d.u[p]) + static_cast<unsigned_w>(d.v[p]);
        return static_cast<W>(sum);
    }

    // The root: path 0 alone; returns its cover's value.
    W root() {
        path_.assign(1, 0);
        std::fill(visited_.begin(), visited_.end(), 0);
        visited_[0] = 1;
        open_[0].clear();
        for (std::uint32_t p = 1; p < n_; ++p) open_[0].push_back(p);
        duals& d = level_[0];
        for (std::uint32_t r = 0; r < n_; ++r) {
            W top = std::numeric_limits<W>::min();
            for (std::uint32_t c = 0; c < n_; ++c)
                if (r != c) top = std::max<W>(top, w_(r, c));
            d.u[r] = top, d.v[r] = 0, d.row_to[r] = -1, d.col_from[r] = -1;
        }
        return settle(d, 0, open_[0]);
    }

    W reduced(std::uint32_t depth, std::uint32_t c) const {
        const duals& d = level_[depth];
        return d.u[path_.back()] + d.v[c] - w_(path_.back(), c);
    }

    // Enters child c of the node at `depth`: its duals, open set and path;
    // returns its cover's value.
    W enter(std::uint32_t depth, std::uint32_t c) {
        const std::uint32_t end = path_.back();
        duals& d = level_[depth + 1];
        const duals& parent = level_[depth];
        d.u = parent.u, d.v = parent.v, d.row_to = parent.row_to, d.col_from = parent.col_from;
        std::vector<std::uint32_t>& open = open_[depth + 1];
        // Written in place: c is one of the parent's open points.
        open.resize(open_[depth].size() - 1);
        std::size_t k = 0;
        for (std::uint32_t p : open_[depth])
            if (p != c) open[k++] = p;
        const std::int32_t a = d.row_to[end], b = d.col_from[c];
        if (a >= 0 && static_cast<std::uint32_t>(a) != c) d.col_from[static_cast<std::uint32_t>(a)] = -1;
        if (b >= 0 && static_cast<std::uint32_t>(b) != end) d.row_to[static_cast<std::uint32_t>(b)] = -1;
        d.row_to[end] = -1, d.col_from[c] = -1;
        if (!open.empty() && d.row_to[c] == 0) d.row_to[c] = -1, d.col_from[0] = -1;
        path_.push_back(c);
        visited_[c] = 1;
        return settle(d, c, open);
    }

    // Subgradient steps of the tree bound at the root, where its multipliers
    // start from the assignment's row duals, and at a node, from its parent's.
    static constexpr std::uint32_t root_steps = 500, node_steps = 6;
    // Fewer open points are searched at once anyway.
    static constexpr std::size_t tree_least = 6;
    // The tree bound is tried at nodes only where, at the root, it leaves at
    // most a quarter of the assignment's gap: elsewhere (evenly spaced
    // circles, 0.25 % against 0.56 %) its O(k^3) steps cost more than they cut.
    static constexpr std::int32_t gap_ratio = 4;

    // The tree bound at the root: whether it cuts the root, and whether it is
    // tried at nodes. Run once per search, whose multipliers then stay.
    bool start_trees(W cover, W enough) {
        if (!trees_started_) {
            trees_started_ = true;
            if (open_[0].size() < tree_least) return false;
            lambda_[0] = level_[0].u;
            root_tree_ = trees_.bound(w_, 0, open_[0], lambda_[0], enough, root_steps);
            charge(trees_.work());
            if (!trees_judged_) trees_at_nodes_ = cover > enough && (root_tree_ - enough) <= (cover - enough) / gap_ratio;
        }
        return open_[0].size() >= tree_least && root_tree_ <= enough;
    }

    // n times the largest term, and at most 2^62, which a double holds exactly
    // (so rounding a clamped multiplier stays in 64 bits).
    static W tree_reach(const side_weights& w) {
        constexpr W most = W{1} << 62;
        std::int64_t top = 0;
        for (std::int64_t t : w.w) top = std::max(top, t < 0 ? -t : t);
        return std::min(static_cast<W>(top) * w.n, most);
    }

    // The tree bound keeps being tried at nodes while it cuts at least one
    // node in tree_share_least of those it is tried at, judged after
    // tree_trial tries: where it seldom cuts, its O(k^3) steps cost more than
    // the nodes it saves (18 points with one far point beside small ones: it
    // cut 15-20 % of the nodes tried, and the search took 49 s with it at
    // every node, 2.3 s so; concentric rings of 40 and 64: 80 % and more).
    // Which valid bounds are tried never changes the answer.
    static constexpr std::uint64_t tree_trial = 1024, tree_share_least = 4;

    // Whether the tree bound shows that no completion of the node at `depth`
    // adds more than `enough`.
    bool cut_by_trees(std::uint32_t depth, W enough) {
        const std::vector<std::uint32_t>& open = open_[depth];
        if (!trees_at_nodes_ || open.size() < tree_least) return false;
        if (tree_tries_ >= tree_trial && tree_cuts_ * tree_share_least < tree_tries_) return false;
        std::vector<W>& lambda = lambda_[depth];
        lambda = lambda_[depth - 1];
        const std::uint64_t before = trees_.work();
        const bool cut = trees_.bound(w_, path_.back(), open, lambda, enough, node_steps) <= enough;
        charge(trees_.work() - before);
        ++tree_tries_, tree_cuts_ += cut ? 1 : 0;
        return cut;
    }

    // A step on 128-bit duals takes about twice as long as on 64-bit ones
    // (measured: 8 against 4 ns), and is charged so.
    static constexpr std::uint64_t step_cost = sizeof(W) / sizeof(std::int64_t);
    bool charge(std::uint64_t steps) {
        if (probing_ && !probe_budget_.take(steps * step_cost)) return false;
        return budget_.take(steps * step_cost);
    }

    // Probes: where the incumbent is some way below the largest sum, a search
    // that must beat it wanders through prefixes that a better one would cut
    // (uniform 96 points, seed 2: 180 s, and 1.4 s from a cutoff two thirds
    // of the way to the best). So, first, searches that assume an incumbent
    // of the root's bound less 1/8, 2/8, ... 7/8 of its gap over `reached`
    // (steps of at least 1), with the tree bound at every node, within
    // probe_share n^4 steps in all: from the top down, since a cutoff far
    // below the best can cost as much as the incumbent's. Every cycle above
    // the assumed sum is searched, so the first probe that finds one has
    // found the largest sum. The tree bound is then kept at nodes where some
    // probe ran and they ended within their steps, or where they found a
    // better cycle, and judged not to pay where they spent their steps in
    // vain (evenly spaced circles: 8.6 times fewer nodes with it, 4 times
    // the time).
    // Sets of fewer points are searched at once anyway; the tests' build of
    // the search at every count probes at every count.
#ifdef AREAMAX_ALT_WITHOUT_TABLE
    static constexpr std::uint32_t probed_least = 3;
#else
    static constexpr std::uint32_t probed_least = 24;
#endif
    static constexpr std::uint32_t probe_rounds = 7;
    static constexpr std::uint64_t probe_share = 16;

    // The root's bound: the tree bound where it was taken, else the cover's.
    W top_bound(W cover) const { return open_[0].size() >= tree_least ? std::min(cover, root_tree_) : cover; }

    // Whether some probe found the largest sum; `reached` rises to the best
    // sum of a cycle they met.
    bool probe(W cover, std::int64_t& reached) {
        const W top = top_bound(cover);
        const std::uint64_t n = n_;
        probe_budget_ = search_budget{probe_share * n * n * n * n};
        probing_ = true;
        const bool trees = trees_at_nodes_;
        trees_at_nodes_ = true;
        bool proved = false, probed = false;
        const std::int64_t given = reached;
        const W step = std::max<W>((top - reached) / (probe_rounds + 1), 1);
        for (std::uint32_t k = 1; k <= probe_rounds && top - k * step > reached; ++k) {
            const auto assumed = static_cast<std::int64_t>(top - k * step);
            probed = true;
            best_ = assumed;
            memo_.clear();
            root();
            improve(0, 0, cover);
            if (best_ > assumed) reached = best_;  // a cycle's sum
            if (probe_budget_.spent || budget_.spent) break;
            if (best_ > assumed) {
                proved = true;
                break;
            }
            ceiling_ = assumed;
        }
        probing_ = false;
        trees_at_nodes_ = trees || (probed && !probe_budget_.spent) || reached > given;
        return proved;
    }

    // The fewest steps of entering a child (one open point: m = 2), so a
    // budget of b steps keeps at most b / 8 states.
    static constexpr std::uint64_t state_steps_least = 8;

    // Steps of entering a child of the node at `depth`: at most two augmenting
    // paths, each at most m columns settled of m scanned, m = k + 1, and the
    // copies of its duals, 4 n entries, and its table lookups, n steps' worth.
    std::uint64_t entry_steps(std::uint32_t depth) const {
        const std::uint64_t m = open_[depth].size() + 1;
        return 2 * m * m + 5 * std::uint64_t{n_};
    }

    void leave() {
        visited_[path_.back()] = 0;
        path_.pop_back();
    }

    // Cuts every prefix that cannot beat best_; best_ ends as the largest sum.
    void improve(std::uint32_t depth, std::int64_t prefix, W cover) {
        const std::uint32_t end = path_.back();
        const std::vector<std::uint32_t>& open = open_[depth];
        if (open.empty()) {
            if (!skipped(depth, 0, true)) best_ = std::max(best_, prefix + w_(end, 0));
            return;
        }
        const W bound = prefix + cover;
        std::vector<std::pair<W, std::uint32_t>>& ranked = ranked_[depth];
        ranked.clear();
        for (std::uint32_t c : open) {
            const W loss = reduced(depth, c);
            if (bound - loss > best_) ranked.push_back({loss, c});
        }
        std::sort(ranked.begin(), ranked.end());
        const point_set open_here = memo_used() ? open_set(depth) : 0;
        for (const auto& [loss, c] : ranked) {
            if (bound - loss <= best_) break;
            if (waits_for_twin(c) || skipped(depth, c, true)) continue;
            const std::int64_t next = prefix + w_(end, c);
            const point_set open_next = open_here & ~(point_set{1} << (c - 1));
            const std::uint32_t key = memo_end(depth, c, true);
            if (memo_.covers(open_next, key, next)) continue;
            if (!charge(entry_steps(depth))) return;
            const W child = enter(depth, c);
            if (next + child > best_ && !cut_by_trees(depth + 1, best_ - next)) improve(depth + 1, next, child);
            leave();
            memo_.keep(open_next, key, next);
        }
    }

    // Depth-first in increasing point order; true once found_ holds an order.
    bool first(std::uint32_t depth, std::int64_t prefix, W cover, bool on_limit) {
        const std::uint32_t end = path_.back();
        const std::vector<std::uint32_t>& open = open_[depth];
        if (open.empty()) {
            if (prefix + w_(end, 0) != target_ || skipped(depth, 0, false)) return false;
            found_ = path_;
            return true;
        }
        const W bound = prefix + cover;
        const point_set open_here = memo_used() ? open_set(depth) : 0;
        for (std::uint32_t c : open) {
            if (on_limit && c > limit_[depth + 1]) break;
            const bool child_on_limit = on_limit && c == limit_[depth + 1];
            if (waits_for_twin(c) || skipped(depth, c, false)) continue;
            if (bound - reduced(depth, c) < target_) continue;
            const std::int64_t next = prefix + w_(end, c);
            const point_set open_next = open_here & ~(point_set{1} << (c - 1));
            const std::uint32_t key = memo_end(depth, c, false);
            if (!child_on_limit && memo_.covers(open_next, key, next)) continue;
            if (!charge(entry_steps(depth))) return false;
            const W child = enter(depth, c);
            const bool hit = next + child >= target_ && !cut_by_trees(depth + 1, target_ - 1 - next) &&
                             first(depth + 1, next, child, child_on_limit);
            leave();
            if (hit) return true;
            if (!child_on_limit) memo_.keep(open_next, key, next);
        }
        return false;
    }

    bool memo_used() const { return n_ <= set_points; }
};

// Sums between the best one reached and the proved ceiling up to which each
// is sought as a target in turn rather than by a search that must beat the
// reached one: as many as the probes' unit steps.
constexpr std::int64_t targets_most = 8;

// The largest |sum| and the lexicographically first order from point 0 that
// reaches it in either direction, into `best` and `order`; false, with both
// meaning nothing, where the searches spent the budget first.
template <class W>
bool best_order_by_bound(const std::vector<point>& pts, std::int64_t& best, std::vector<std::uint32_t>& order,
                         search_budget budget = {}) {
    const auto n = static_cast<std::uint32_t>(pts.size());
    best = 0;
    order.clear();
    if (n < 3) {
        for (std::uint32_t i = 0; i < n; ++i) order.push_back(i);
        return true;
    }
    bool forward_trees_pay = false;
    {
        order_search<W> forward(pts, false, budget);
        // Where the search probes, one start of the local search is enough:
        // the probes find what more starts miss (uniform 96, seeds 1-5: four
        // starts took 2.8-4.9 s and missed the best on all five).
        const effort e = incumbent_effort(n);
        best = cycle_improver<W>(forward.weights()).best_sum(forward.probes() ? 1 : e.starts, e.kicks, forward.joined_cover());
        // The sum sought first: where few sums lie between the best one
        // reached and the ceiling, each from the ceiling down, and the first
        // one met is the largest. Each one missed costs a search that cuts
        // below it (small grids: a search from 1647 of 70 points took 14 s,
        // the targets from the proved 1651 down to 1649 5.5 s).
        const bool unsettled = !forward.settled(best) && !budget.spent;
        std::int64_t sought = best;
        if (unsettled) {
            if (forward.ceiling() - best <= targets_most) sought = forward.ceiling();
            else sought = best = forward.largest_sum(best);
        }
        for (;; --sought) {
            if (budget.spent) return false;
            order = forward.first_reaching(sought, {});
            if (!order.empty() || sought <= best) break;
        }
        best = sought;
        if (budget.spent) return false;
        forward_trees_pay = forward.trees_pay();
    }
    if (best == 0) return true;
    // The other direction, no later than the first answer.
    order_search<W> mirrored(pts, true, budget);
    mirrored.take_trees_judgement(forward_trees_pay);
    std::vector<std::uint32_t> other = mirrored.first_reaching(best, order);
    if (budget.spent) return false;
    if (!other.empty()) order = other;
    return true;
}

}  // namespace polygon
