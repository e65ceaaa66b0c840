// nightfall-alt: the smallest non-empty group of players that never leave
// whose credited rounds cover every round of the game. Here a round is
// credited to each player that never leaves and whose own report list in that
// round names the player who leaves in it.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <numeric>
#include <utility>
#include <vector>

using u64 = std::uint64_t;
constexpr std::size_t none = static_cast<std::size_t>(-1);

// Cover search over 64-bit words: row c is candidate c's rounds, col e is the
// set of candidates holding round e. Per depth the stack keeps the uncovered
// rounds, the candidates still allowed and the candidates to branch on.
std::size_t s, m, wr, wc, best;
std::vector<u64> row, col, stk, used;

bool subset(const u64* a, const u64* b, std::size_t w) {
    for (std::size_t k = 0; k < w; ++k)
        if (a[k] & ~b[k]) return false;
    return true;
}

// Drops rounds whose holders include all holders of another round (covering
// that one covers them) and candidates whose rounds lie within another
// candidate's, until nothing changes; neither changes the smallest cover size.
// Rounds end up numbered by ascending holder count, candidates by descending
// round count.
void reduce(std::vector<std::vector<std::size_t>>& rl, std::size_t& nr) {
    for (bool changed = true; changed;) {
        std::size_t ns = rl.size(), w = (ns + 63) / 64;
        std::vector<u64> c(nr * w, 0);
        std::vector<std::size_t> cnt(nr, 0), ord(nr), id(nr, none), keep;
        for (std::size_t i = 0; i < ns; ++i)
            for (std::size_t e : rl[i]) c[e * w + i / 64] |= u64{1} << (i % 64), ++cnt[e];
        std::iota(ord.begin(), ord.end(), std::size_t{0});
        std::stable_sort(ord.begin(), ord.end(), [&](std::size_t a, std::size_t b) { return cnt[a] < cnt[b]; });
        for (std::size_t e : ord) {
            bool implied = false;
            for (std::size_t f : keep)
                if ((implied = subset(&c[f * w], &c[e * w], w))) break;
            if (!implied) id[e] = keep.size(), keep.push_back(e);
        }
        std::size_t nk = keep.size(), v = (nk + 63) / 64;
        std::vector<u64> r(ns * v, 0);
        std::vector<std::size_t> pc(ns, 0), co(ns), kc;
        for (std::size_t i = 0; i < ns; ++i)
            for (std::size_t e : rl[i])
                if (id[e] != none) r[i * v + id[e] / 64] |= u64{1} << (id[e] % 64), ++pc[i];
        std::iota(co.begin(), co.end(), std::size_t{0});
        std::stable_sort(co.begin(), co.end(), [&](std::size_t a, std::size_t b) { return pc[a] > pc[b]; });
        for (std::size_t i : co) {
            bool inside = false;
            for (std::size_t j : kc)
                if ((inside = subset(&r[i * v], &r[j * v], v))) break;
            if (!inside) kc.push_back(i);
        }
        std::vector<std::vector<std::size_t>> next;
        for (std::size_t i : kc) {
            next.emplace_back();
            for (std::size_t e : rl[i])
                if (id[e] != none) next.back().push_back(id[e]);
            std::sort(next.back().begin(), next.back().end());
        }
        changed = nk < nr || kc.size() < ns;
        rl = std::move(next);
        nr = nk;
    }
}

// Depth-first search that branches on the uncovered round with the fewest
// allowed holders; a sibling tried before is barred from later branches.
void search(std::size_t d) {
    u64* un = &stk[d * (wr + 2 * wc)];
    u64* al = un + wr;
    u64* br = al + wc;
    std::size_t left = 0;
    for (std::size_t k = 0; k < wr; ++k) left += static_cast<std::size_t>(std::popcount(un[k]));
    if (left == 0) {
        best = std::min(best, d);
        return;
    }
    if (d + 1 >= best) return;
    // Lower bound: rounds with pairwise disjoint holders each need their own candidate.
    std::fill(used.begin(), used.end(), 0);
    std::size_t lb = 0, pick = 0, fewest = none;
    for (std::size_t k = 0; k < wr; ++k)
        for (u64 b = un[k]; b; b &= b - 1) {
            std::size_t e = k * 64 + static_cast<std::size_t>(std::countr_zero(b)), cnt = 0;
            bool apart = true;
            for (std::size_t j = 0; j < wc; ++j) {
                u64 a = col[e * wc + j] & al[j];
                cnt += static_cast<std::size_t>(std::popcount(a));
                apart = apart && !(a & used[j]);
            }
            if (cnt == 0) return;
            if (cnt < fewest) fewest = cnt, pick = e;
            if (apart) {
                ++lb;
                for (std::size_t j = 0; j < wc; ++j) used[j] |= col[e * wc + j] & al[j];
            }
        }
    if (d + lb >= best) return;
    // Lower bound: no candidate takes more than `most` of the uncovered rounds.
    std::size_t most = 0;
    for (std::size_t j = 0; j < wc; ++j)
        for (u64 b = al[j]; b; b &= b - 1) {
            std::size_t c = j * 64 + static_cast<std::size_t>(std::countr_zero(b)), cnt = 0;
            for (std::size_t k = 0; k < wr; ++k) cnt += static_cast<std::size_t>(std::popcount(row[c * wr + k] & un[k]));
            most = std::max(most, cnt);
        }
    if (d + (left + most - 1) / most >= best) return;
    for (std::size_t j = 0; j < wc; ++j) br[j] = col[pick * wc + j] & al[j];
    u64* un2 = br + wc;
    u64* al2 = un2 + wr;
    for (std::size_t j = 0; j < wc; ++j)
        for (u64 b = br[j]; b; b &= b - 1) {
            if (d + 1 >= best) return;
            std::size_t c = j * 64 + static_cast<std::size_t>(std::countr_zero(b));
            al[j] &= ~(u64{1} << (c % 64));
            for (std::size_t k = 0; k < wr; ++k) un2[k] = un[k] & ~row[c * wr + k];
            std::copy(al, al + wc, al2);
            search(d + 1);
        }
}

// Smallest number of candidates whose rounds (distinct, below nr) cover all nr
// rounds, or none when even all of them together do not.
std::size_t min_cover(std::vector<std::vector<std::size_t>> rl, std::size_t nr) {
    std::vector<char> held(nr, 0);
    std::size_t covered = 0;
    for (const auto& r : rl)
        for (std::size_t e : r) covered += !held[e], held[e] = 1;
    if (covered < nr) return none;
    reduce(rl, nr);
    s = rl.size(), m = nr, wr = (m + 63) / 64, wc = (s + 63) / 64;
    row.assign(s * wr, 0), col.assign(m * wc, 0), used.assign(wc, 0);
    for (std::size_t c = 0; c < s; ++c)
        for (std::size_t e : rl[c]) row[c * wr + e / 64] |= u64{1} << (e % 64), col[e * wc + c / 64] |= u64{1} << (c % 64);
    // Greedy cover as the first bound.
    std::vector<u64> un(wr, 0);
    for (std::size_t e = 0; e < m; ++e) un[e / 64] |= u64{1} << (e % 64);
    std::vector<u64> start = un;
    best = 0;
    for (bool left = m > 0; left; ++best) {
        std::size_t top = 0, gain = 0;
        for (std::size_t c = 0; c < s; ++c) {
            std::size_t g = 0;
            for (std::size_t k = 0; k < wr; ++k) g += static_cast<std::size_t>(std::popcount(row[c * wr + k] & un[k]));
            if (g > gain) gain = g, top = c;
        }
        left = false;
        for (std::size_t k = 0; k < wr; ++k) un[k] &= ~row[top * wr + k], left = left || un[k];
    }
    stk.assign((s + 2) * (wr + 2 * wc), 0);
    std::copy(start.begin(), start.end(), stk.begin());
    for (std::size_t c = 0; c < s; ++c) stk[wr + c / 64] |= u64{1} << (c % 64);
    search(0);
    return best;
}

int main() {
    std::ios::sync_with_stdio(false);
    std::int32_t n = 0, m_in = 0;
    std::cin >> n >> m_in;
    // Negative counts mean no players or no rounds.
    const std::int64_t players = std::max(n, 0), rounds = std::max(m_in, 0);
    auto in_game = [&](std::int32_t v) { return v >= 1 && v <= players; };
    std::vector<std::pair<std::int32_t, std::size_t>> hits;    // (player - 1, round): its list names the leaver
    std::vector<std::int32_t> gone;                            // player - 1 of every leaving player
    std::vector<std::pair<std::int32_t, std::int32_t>> lines;  // this round: (reporter - 1, named - 1)
    // Reading stops at the first token that cannot be read; the rounds not
    // read to their leaving player then credit nobody.
    bool whole = true;
    for (std::int64_t r = 0; r < rounds && whole; ++r) {
        lines.clear();
        for (std::int64_t i = 0; i < players - r && whole; ++i) {
            std::int32_t x = 0, k = 0;
            whole = static_cast<bool>(std::cin >> x >> k);
            for (std::int32_t j = 0; j < k && whole; ++j) {
                std::int32_t y = 0;
                whole = static_cast<bool>(std::cin >> y);
                if (whole && in_game(x) && in_game(y)) lines.emplace_back(x - 1, y - 1);
            }
        }
        std::int32_t z = 0;
        whole = whole && std::cin >> z;
        if (!whole || !in_game(z)) continue;
        gone.push_back(z - 1);
        for (auto [x, y] : lines)
            if (y == z - 1) hits.emplace_back(x, static_cast<std::size_t>(r));
    }
    std::sort(gone.begin(), gone.end());
    gone.erase(std::unique(gone.begin(), gone.end()), gone.end());
    std::size_t answer = none;
    if (rounds == 0) {
        // The empty group is not tried; any one player that never leaves covers no rounds.
        if (players > static_cast<std::int64_t>(gone.size())) answer = 1;
    } else if (whole) {
        // Players that never leave but hold no credit cannot shrink a cover, so only credited ones enter.
        std::sort(hits.begin(), hits.end());
        hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
        std::vector<std::vector<std::size_t>> rl;
        for (std::size_t i = 0; i < hits.size(); ++i) {
            if (std::binary_search(gone.begin(), gone.end(), hits[i].first)) continue;
            if (i == 0 || hits[i - 1].first != hits[i].first) rl.emplace_back();
            rl.back().push_back(hits[i].second);
        }
        answer = min_cover(std::move(rl), static_cast<std::size_t>(rounds));
    }
    if (answer == none) answer = 1000;
    std::cout << answer << std::endl;
    return 0;
}
