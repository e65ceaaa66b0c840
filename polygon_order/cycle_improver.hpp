// The branch and bound's first incumbent: a good cycle from a given start and
// random ones, and a local search that moves any segment, forward or
// reversed, to any gap, with random kicks until they stop gaining. Its sum is
// a lower bound of the largest one, so the search cuts from its first node.
// Cost: n^2 weights; a descent scans O(n^3) moves of O(1) each, and each
// move taken costs O(n); starts and kicks grow with n (`incumbent_effort`),
// at most kick_rounds_most times the kicks of a start.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "point.hpp"
#include "polygon.hpp"
#include "seeded.hpp"

namespace polygon {

// Antisymmetric weights of the sides: weight(a, b) = -weight(b, a).
struct side_weights {
    std::uint32_t n = 0;
    std::vector<std::int64_t> w;  // row a, column b
    side_weights(const std::vector<point>& pts, bool mirrored) : n(static_cast<std::uint32_t>(pts.size())) {
        w.resize(std::size_t{n} * n);
        for (std::uint32_t a = 0; a < n; ++a)
            for (std::uint32_t b = 0; b < n; ++b) {
                const std::int64_t t = term(pts[a], pts[b]);
                w[std::size_t{a} * n + b] = mirrored ? -t : t;
            }
    }
    std::int64_t operator()(std::uint32_t a, std::uint32_t b) const { return w[std::size_t{a} * n + b]; }
};

// A good cycle from random starts and a local search that moves any segment,
// forward or reversed, to any gap (reversal in place included), with random
// kicks. Returns its sum, a lower bound of the largest one.
template <class W>
class cycle_improver {
public:
    explicit cycle_improver(const side_weights& w) : w_(w), n_(w.n), prefix_(n_ + 1) {}

    // Each start, `first` (a cycle through every point; none if empty) and
    // then random ones, is kicked until `kicks` kicks in a row gain nothing,
    // and at most kick_rounds_most times that in all.
    std::int64_t best_sum(std::uint32_t starts, std::uint32_t kicks, const std::vector<std::uint32_t>& first = {}) {
        seeded::rng g(n_);
        std::int64_t best = 0;
        for (std::uint32_t s = 0; s < starts; ++s) {
            std::vector<std::uint32_t> start(n_);
            for (std::uint32_t i = 0; i < n_; ++i) start[i] = i;
            g.shuffle(start);
            cycle_ = s == 0 && !first.empty() ? first : start;
            descend();
            std::vector<std::uint32_t> kept = cycle_;
            W kept_sum = sum_;
            for (std::uint32_t k = 0, all = 0; k < kicks && all < kicks * kick_rounds_most && n_ >= 8; ++k, ++all) {
                kick(g);
                descend();
                if (sum_ > kept_sum) k = 0;
                if (sum_ >= kept_sum) kept = cycle_, kept_sum = sum_;
                else cycle_ = kept, sum_ = kept_sum;
            }
            best = std::max(best, static_cast<std::int64_t>(kept_sum));
        }
        return best;
    }

private:
    // Kicks of one start past which it ends even while they still gain, as a
    // multiple of `kicks`: a bound on its cost.
    static constexpr std::uint32_t kick_rounds_most = 16;

    const side_weights& w_;
    std::uint32_t n_;
    std::vector<std::uint32_t> cycle_;
    std::vector<W> prefix_;  // prefix_[t]: sum of the sides before position t
    W sum_ = 0;
    std::uint32_t scan_from_ = 1;  // the segment start the next scan begins at

    W at(std::uint32_t a, std::uint32_t b) const { return w_(cycle_[a % n_], cycle_[b % n_]); }

    void measure() {
        prefix_[0] = 0;
        for (std::uint32_t t = 0; t < n_; ++t) prefix_[t + 1] = prefix_[t] + at(t, t + 1);
        sum_ = prefix_[n_];
    }

    // Segment i..j goes, reversed when `flip`, between positions k and k + 1
    // (k == i - 1 with `flip`: reversed in place).
    void apply(std::uint32_t i, std::uint32_t j, std::uint32_t k, bool flip) {
        std::vector<std::uint32_t> seg(cycle_.begin() + i, cycle_.begin() + j + 1);
        if (flip) std::reverse(seg.begin(), seg.end());
        std::vector<std::uint32_t> rest;
        for (std::uint32_t t = 0; t < n_; ++t) {
            if (t < i || t > j) rest.push_back(cycle_[t]);
            if (t == k) rest.insert(rest.end(), seg.begin(), seg.end());
        }
        cycle_ = rest;
    }

    // One improving move, if any; the first found is taken. The scan starts
    // at the segment start of the last move and wraps round, so a descent
    // does not scan again the starts that offered nothing just before; it
    // ends only after one whole scan without a move.
    bool step() {
        for (std::uint32_t t = 0; t + 1 < n_; ++t) {
            const std::uint32_t i = 1 + (scan_from_ - 1 + t) % (n_ - 1);
            scan_from_ = i;
            for (std::uint32_t j = i; j + 1 < n_ + (i > 1 ? 1u : 0u); ++j) {
                const W inner = prefix_[j] - prefix_[i];
                const W cut = at(i - 1, i) + at(j, j + 1);
                if (at(i - 1, j) + at(i, j + 1) - cut - 2 * inner > 0) return apply(i, j, i - 1, true), true;
                const W closed = w_(cycle_[i - 1], cycle_[(j + 1) % n_]) - cut;
                for (std::uint32_t k = j + 1; k < n_ + i - 1; ++k) {
                    if (k % n_ == (i + n_ - 1) % n_) continue;
                    const std::uint32_t x = cycle_[k % n_], y = cycle_[(k + 1) % n_];
                    const W gap = closed - w_(x, y);
                    if (gap + w_(x, cycle_[i]) + w_(cycle_[j], y) > 0) return apply(i, j, k % n_, false), true;
                    if (gap + w_(x, cycle_[j]) + w_(cycle_[i], y) - 2 * inner > 0)
                        return apply(i, j, k % n_, true), true;
                }
            }
        }
        return false;
    }

    // Moves while the sum grows (each move is measured again, so the search
    // ends even if a predicted gain were wrong).
    void descend() {
        measure();
        for (W before = sum_; step(); before = sum_) {
            measure();
            if (sum_ <= before) break;
        }
    }

    // Three random cuts, the middle pieces swapped.
    void kick(seeded::rng& g) {
        std::uint32_t cut[3];
        for (std::uint32_t& c : cut) c = 1 + static_cast<std::uint32_t>(g.below(n_ - 1));
        std::sort(cut, cut + 3);
        if (cut[0] == cut[1] || cut[1] == cut[2]) return;
        std::vector<std::uint32_t> next(cycle_.begin(), cycle_.begin() + cut[0]);
        next.insert(next.end(), cycle_.begin() + cut[1], cycle_.begin() + cut[2]);
        next.insert(next.end(), cycle_.begin() + cut[0], cycle_.begin() + cut[1]);
        next.insert(next.end(), cycle_.begin() + cut[2], cycle_.end());
        cycle_ = next;
    }
};

// Starts and kicks in a row without a gain, by count: effort where it pays.
// Small sets are searched at once anyway; past 128 points no kicks: one
// descent scans O(n^3) moves.
struct effort {
    std::uint32_t starts, kicks;
};
inline effort incumbent_effort(std::uint32_t n) {
    constexpr std::uint32_t small = 16, medium = 24, kicked_most = 128;
    if (n < small) return {1, 0};
    if (n < medium) return {2, 10};
    return {4, n <= kicked_most ? 200u : 0u};
}

}  // namespace polygon
