// Reading a game of the covering programs and crediting its rounds, by
// either program's rule. The reading is one template over the input stream
// type so that the benchmark's tools read games exactly as the programs do.
// Cost: linear in the tokens read, plus an ordered-map look-up per credit by
//   the leaver's rule or one sort of all credits by the other; one round's
//   report lines and the credits in memory. Counts are 32-bit signed tokens.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "cover_search.hpp"

namespace game {

// Printed when no group covers every round.
inline constexpr std::int32_t no_cover = 1000;

// One round's report lines as (reporter - 1, named - 1), in input order.
using report_lines = std::vector<std::pair<std::int32_t, std::int32_t>>;

struct credited {
    std::int64_t players = 0, rounds = 0;  // negative counts read as 0
    bool whole = true;                     // every token up to the last leaving player was read
    cover::holdings held;                  // per candidate, its credited rounds
    std::vector<std::int32_t> leavers;     // player - 1 of every player that leaves: ascending, distinct
    std::int64_t stayers() const { return players - static_cast<std::int64_t>(leavers.size()); }
};

// Reads N, M and every round; calls on_round(round, lines, leaver - 1) for
// each round read up to a leaving player in 1..N. Numbers outside 1..N drop
// the pair they are in. Reading stops at the first token that cannot be
// read; the rounds not read to their leaving player then credit nobody.
template <class In, class OnRound>
credited read_rounds(In& in, OnRound on_round) {
    std::int32_t n = 0, m = 0;
    in >> n >> m;
    credited g;
    g.players = std::max(n, 0), g.rounds = std::max(m, 0);
    const std::int64_t players = g.players;
    auto in_game = [&](std::int32_t v) { return v >= 1 && v <= players; };
    report_lines lines;
    for (std::int64_t r = 0; r < g.rounds && g.whole; ++r) {
        lines.clear();
        for (std::int64_t i = 0; i < players - r && g.whole; ++i) {
            std::int32_t x = 0, k = 0;
            g.whole = static_cast<bool>(in >> x >> k);
            for (std::int32_t j = 0; j < k && g.whole; ++j) {
                std::int32_t y = 0;
                g.whole = static_cast<bool>(in >> y);
                if (g.whole && in_game(x) && in_game(y)) lines.emplace_back(x - 1, y - 1);
            }
        }
        std::int32_t z = 0;
        g.whole = g.whole && in >> z;
        if (!g.whole || !in_game(z)) continue;
        g.leavers.push_back(z - 1);
        on_round(static_cast<std::size_t>(r), lines, z - 1);
    }
    std::sort(g.leavers.begin(), g.leavers.end());
    g.leavers.erase(std::unique(g.leavers.begin(), g.leavers.end()), g.leavers.end());
    return g;
}

// A round is credited to each player the leaving player names; a player that
// leaves loses every credit so far and re-enters when a later leaving player
// names it. Candidates in ascending player order.
template <class In>
credited credit_named_by_leaver(In& in) {
    std::map<std::int32_t, std::vector<std::size_t>> credits;  // player - 1 -> credited rounds, ascending
    credited g = read_rounds(in, [&](std::size_t round, const report_lines& lines, std::int32_t leaver) {
        // Credit before removal: a leaving player naming itself gains nothing.
        for (auto [x, y] : lines)
            if (x == leaver) {
                auto& rounds = credits[y];
                if (rounds.empty() || rounds.back() != round) rounds.push_back(round);
            }
        credits.erase(leaver);
    });
    for (auto& [player, rounds] : credits) g.held.push_back(std::move(rounds));
    return g;
}

// A round is credited to each player that never leaves and whose own list
// names the leaving player. Players that never leave but hold no credit
// cannot shrink a cover, so only credited ones become candidates.
template <class In>
credited credit_naming_leaver(In& in) {
    std::vector<std::pair<std::int32_t, std::size_t>> namings;  // (player - 1, round): its list names the leaver
    credited g = read_rounds(in, [&](std::size_t round, const report_lines& lines, std::int32_t leaver) {
        for (auto [x, y] : lines)
            if (y == leaver) namings.emplace_back(x, round);
    });
    std::sort(namings.begin(), namings.end());
    namings.erase(std::unique(namings.begin(), namings.end()), namings.end());
    for (std::size_t i = 0; i < namings.size(); ++i) {
        if (std::binary_search(g.leavers.begin(), g.leavers.end(), namings[i].first)) continue;
        if (i == 0 || namings[i - 1].first != namings[i].first) g.held.emplace_back();
        g.held.back().push_back(namings[i].second);
    }
    return g;
}

// The answer for a game with at least one round: the smallest cover size,
// or no_cover when reading stopped early or no group covers.
inline std::int64_t smallest_group(credited g) {
    if (!g.whole) return no_cover;
    const std::size_t size = cover::min_cover(std::move(g.held), static_cast<std::size_t>(g.rounds));
    return size == cover::none ? no_cover : static_cast<std::int64_t>(size);
}

}  // namespace game
