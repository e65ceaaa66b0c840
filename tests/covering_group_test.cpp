// The covering programs nightfall and nightfall-alt: tables of small games
// (the worked game and others run by both, with each program's answer side by
// side; lost and regained credits; input outside the guarantees) and of many
// candidates and rounds; seeded stress of both programs against
// naive models that credit by each program's rule and try every subset, and
// against each other where both rules credit alike; and the shared cover
// search in process, its plain and AVX2 builds against every subset.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <numeric>
#include <set>
#include <source_location>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../covering_group/cover_search.hpp"
#include "harness.hpp"
#include "wide.hpp"

using namespace std::literals;

namespace {

// A game in which every player still in it reports once per round, in
// ascending order: the leaving player names the round's holders, each holder
// names the leaving player back, everyone else names nobody. Both programs
// then credit each round to its holders.
struct held_round {
    int leaver;
    std::vector<int> holders;
};

std::string game(int n, const std::vector<held_round>& rounds) {
    std::ostringstream out;
    out << n << ' ' << rounds.size() << '\n';
    std::set<int> left;
    for (const held_round& r : rounds) {
        for (int x = 1; x <= n; ++x) {
            if (left.count(x)) continue;
            std::vector<int> list;
            if (x == r.leaver) list = r.holders;
            else if (std::find(r.holders.begin(), r.holders.end(), x) != r.holders.end()) list = {r.leaver};
            out << x << ' ' << list.size();
            for (int y : list) out << ' ' << y;
            out << '\n';
        }
        out << r.leaver << '\n';
        left.insert(r.leaver);
    }
    return out.str();
}

// Players c+1.. leave one per round; `holders(r)` gives round r's holders among 1..c.
template <class F>
std::string candidates_game(int c, int m, F holders) {
    std::vector<held_round> rounds;
    for (int r = 0; r < m; ++r) rounds.push_back({c + 1 + r, holders(r)});
    return game(c + m, rounds);
}

std::vector<int> range(int lo, int hi) {
    std::vector<int> v(static_cast<std::size_t>(hi - lo + 1));
    std::iota(v.begin(), v.end(), lo);
    return v;
}

// Games past the small sizes: a candidate beyond the 20th holding a round,
// 40 candidates, 250 rounds. Symmetric games, so both programs answer alike.
std::vector<harness::io_case> large_limit_cases() {
    return {
        // Player 21 alone holds round 1; a 20-candidate walk would never select it.
        {"only the 21st candidate holds a round", game(23, {{23, range(1, 20)}, {22, {21}}}), "2\n"},
        // Fillers 1..37 hold one round each; 38 holds {0,1,3,4}, 39 {0,1,2}, 40 {3,4,5}.
        // No one holds all six rounds; 39 and 40 together do (a greedy pick of 38 needs three).
        {"40 candidates, cover needs the last two",
         candidates_game(40, 6,
                         [](int r) {
                             std::vector<int> h;
                             for (int i = 1; i <= 37; ++i)
                                 if ((i - 1) % 6 == r) h.push_back(i);
                             if (r != 2 && r != 5) h.push_back(38);
                             if (r <= 2) h.push_back(39);
                             if (r >= 3) h.push_back(40);
                             return h;
                         }),
         "2\n"},
        // Round r is held by r+1 and r+21 only, so every round needs its own player.
        {"40 candidates, smallest cover 20", candidates_game(40, 20, [](int r) { return std::vector<int>{r + 1, r + 21}; }),
         "20\n"},
        // A ring: round r is held by r+1 and by the next player round the ring of 40.
        // Every player holds two rounds, so 20 is the least; the odd-numbered 20 cover.
        {"40 candidates on a ring of 40 rounds",
         candidates_game(40, 40, [](int r) { return std::vector<int>{r + 1, (r + 1) % 40 + 1}; }), "20\n"},
        {"250 rounds held by one player", candidates_game(2, 250, [](int) { return std::vector<int>{1}; }), "1\n"},
        {"250 rounds, the last held by another player",
         candidates_game(2, 250, [](int r) { return std::vector<int>{r < 249 ? 1 : 2}; }), "2\n"},
        {"250 rounds, overlapping holders",
         candidates_game(2, 250,
                         [](int r) {
                             std::vector<int> h;
                             if (r < 240) h.push_back(1);
                             if (r >= 100) h.push_back(2);
                             return h;
                         }),
         "2\n"},
    };
}

// One game and each program's answer to it: the two rules of crediting side
// by side.
struct both_rules_case {
    both_rules_case(std::string_view name_, std::string_view input_, std::string_view named_by_leaver_,
                    std::string_view naming_leaver_, std::source_location where_ = std::source_location::current())
        : name(name_), input(input_), named_by_leaver(named_by_leaver_), naming_leaver(naming_leaver_), where(where_) {}
    std::string name, input;
    std::string named_by_leaver;  // nightfall: credited to those the leaving player names
    std::string naming_leaver;    // nightfall-alt: credited to stayers that name the leaving player
    std::source_location where;
};

TEST(nightfall, same_games_by_both_rules) {
    const std::vector<both_rules_case> cases = {
        // name, input, nightfall, nightfall-alt
        {"worked game: player 4 holds both rounds by one rule, player 1 by the other",
         "4 2\n1 2 2 3\n2 1 4\n3 1 2\n4 1 2\n2\n1 1 3\n3 1 4\n4 1 1\n3\n", "1\n", "1\n"},
        {"worked game, player 1 lists 4 in round 1: nobody names the leaver back",
         "4 2\n1 2 2 3\n2 1 4\n3 1 2\n4 1 2\n2\n1 1 4\n3 1 4\n4 1 1\n3\n", "1\n", "1000\n"},
        {"no rounds: the empty group, or one player", "4 0\n", "0\n", "1\n"},
        {"no players, no rounds", "0 0", "0\n", "1000\n"},
        {"negative M: no rounds", "3 -2\n", "0\n", "1\n"},
        {"same player leaves twice, second list missing", "2 2\n1 1 2\n2 1 1\n1\n2 1 1\n1\n", "1000\n", "1\n"},
        {"leaving player names only itself", "2 1\n1 0\n2 1 2\n2\n", "1000\n", "1000\n"},
        {"every player leaves", "2 2\n1 1 2\n2 1 1\n1\n2 1 2\n2\n", "1000\n", "1000\n"},
        {"more rounds than players", "1 2\n1 0\n1\n1\n", "1000\n", "1000\n"},
        {"leaving player at the lowest value", "2 1\n1 1 2\n2 1 1\n-2147483648\n", "1000\n", "1000\n"},
        {"negative N with rounds", "-3 2\n5\n7\n", "1000\n", "1000\n"},
        {"input ends inside a round", "4 2\n1 2 2 3\n2 1 4\n", "1000\n", "1000\n"},
    };
    std::vector<harness::io_case> by_leaver, by_naming;
    for (const both_rules_case& c : cases) {
        by_leaver.emplace_back(c.name, c.input, c.named_by_leaver, c.where);
        by_naming.emplace_back(c.name, c.input, c.naming_leaver, c.where);
    }
    harness::check_table("nightfall", by_leaver);
    harness::check_table("nightfall-alt", by_naming);
}

TEST(nightfall, table) {
    harness::check_table("nightfall", {
        {"leaving player with an empty list", "2 1\n1 1 2\n2 0\n2\n", "1000\n"},
        {"leaving player without a report line", "2 1\n1 1 2\n1 1 2\n2\n", "1000\n"},
        {"two rounds, disjoint holders", "4 2\n1 1 3\n2 0\n3 0\n4 0\n1\n2 1 4\n3 0\n4 0\n2\n", "2\n"},
        {"two rounds, one holder", "4 2\n1 1 3\n2 0\n3 0\n4 0\n1\n2 1 3\n3 0\n4 0\n2\n", "1\n"},
        {"leaving loses earlier credit", "3 2\n1 1 2\n2 0\n3 0\n1\n2 1 3\n3 0\n2\n", "1000\n"},
        {"duplicate names count once", "3 2\n1 2 3 3\n2 0\n3 0\n1\n2 2 3 3\n3 0\n2\n", "1\n"},
        {"second line appends (first part matters)", "4 2\n1 1 2\n2 0\n1 1 3\n3 0\n1\n2 0\n3 0\n4 1 2\n4\n", "1\n"},
        {"second line appends (second part matters)", "4 2\n1 1 2\n2 0\n1 1 3\n3 0\n1\n2 0\n3 0\n4 1 3\n4\n", "1\n"},
        {"a player that left re-enters when named", "3 2\n1 0\n2 2 1 3\n3 0\n2\n1 0\n3 1 2\n3\n", "2\n"},
        {"non-positive list length reads no names", "3 1\n1 -4\n2 0\n3 1 1\n3\n", "1\n"},
        {"nothing read after the last leaving player", "2 1\n1 1 2\n2 0\n1\nrubbish", "1\n"},
        {"line breaks carry no meaning", "2 1 1 1 2 2 0 1", "1\n"},
        {"reporter 0: its list is dropped", "2 1\n0 2 1 1\n1 1 2\n1\n", "1\n"},
        {"reporters out of range", "3 1\n-2147483648 1 2\n4 1 3\n1 1 2\n1\n", "1\n"},
        {"names out of range are skipped", "3 1\n1 4 0 4 -2147483648 2\n2 0\n3 0\n1\n", "1\n"},
        {"only names out of range", "2 1\n1 2 0 3\n2 0\n1\n", "1000\n"},
        {"leaving player above N", "2 1\n1 1 2\n2 1 1\n3\n", "1000\n"},
        {"unreadable token inside a round", "2 1\n1 1 x\n2 0\n1\n", "1000\n"},
    });
}

TEST(nightfall_alt, table) {
    harness::check_table("nightfall-alt", {
        {"negative N, no rounds", "-1 0", "1000\n"},
        {"nobody names the leaving player", "2 1\n1 0\n2 1 1\n2\n", "1000\n"},
        {"survivor names the leaver in its only line", "2 1\n1 1 2\n2 0\n2\n", "1\n"},
        {"second line appends (first part matters)", "3 1\n1 1 2\n1 1 3\n2 0\n2\n", "1\n"},
        {"second line appends (second part matters)", "3 1\n1 1 3\n1 1 2\n2 0\n2\n", "1\n"},
        {"two rounds, disjoint holders", "4 2\n1 0\n2 0\n3 1 1\n4 0\n1\n2 0\n3 0\n4 1 2\n2\n", "2\n"},
        {"two rounds, one holder", "4 2\n1 0\n2 0\n3 1 1\n4 0\n1\n2 0\n3 1 2\n4 0\n2\n", "1\n"},
        {"duplicate names count once", "3 2\n1 0\n2 0\n3 2 1 1\n1\n2 0\n3 2 2 2\n2\n", "1\n"},
        {"a player that left is never a candidate", "3 2\n1 0\n2 1 3\n3 0\n3\n1 1 2\n2 0\n2\n", "1000\n"},
        {"a player that left is never a candidate, other holder", "3 2\n1 1 3\n2 1 3\n3 0\n3\n1 1 2\n2 0\n2\n", "1\n"},
        {"nothing read after the last leaving player", "2 1\n1 1 2\n2 0\n2\nrubbish", "1\n"},
        {"reporter 0: its list is dropped", "2 1\n0 2 2 2\n1 1 2\n2\n", "1\n"},
        {"reporters out of range hold nothing", "2 1\n3 1 2\n-2147483648 1 2\n2\n", "1000\n"},
        {"names out of range are skipped", "3 1\n1 3 0 -2147483648 2\n2 0\n3 1 4\n2\n", "1\n"},
        {"leaving player out of range", "2 1\n1 1 3\n2 1 3\n3\n", "1000\n"},
    });
}

constexpr const char* both_programs[] = {"nightfall", "nightfall-alt"};

TEST(nightfall, large_candidate_and_round_counts) { harness::check_table(both_programs, large_limit_cases()); }

// ---- Models: credit exactly as each program's rules say, then try every subset.

struct tokens {
    std::istringstream in;
    explicit tokens(const std::string& s) : in(s) {}
    long long next() {
        long long v = 0;
        in >> v;
        return v;
    }
};

// With few rounds and many candidates: the fewest rows whose OR reaches each
// set of rounds, over all 2^m sets of rounds. `from` = 1 rules out the empty group.
std::string smallest_by_rounds(const std::vector<std::uint64_t>& rows, std::uint64_t full, std::uint64_t from) {
    if (full == 0) return std::string(from == 0 ? "0" : rows.empty() ? "1000" : "1") + "\n";
    std::vector<int> fewest(static_cast<std::size_t>(full) + 1, 1000);
    fewest[0] = 0;
    for (std::uint64_t covered = 0; covered <= full; ++covered) {
        const int here = fewest[static_cast<std::size_t>(covered)];
        if (here == 1000) continue;
        for (std::uint64_t r : rows) {
            int& there = fewest[static_cast<std::size_t>(covered | (r & full))];
            there = std::min(there, here + 1);
        }
    }
    return std::to_string(fewest[static_cast<std::size_t>(full)]) + "\n";
}

// Smallest popcount over masks (from `from` up) whose OR of rows covers `full`.
std::string smallest_subset(const std::vector<std::uint64_t>& rows, std::uint64_t full, std::uint64_t from) {
    std::size_t s = rows.size();
    if (s > 22 && full < (std::uint64_t{1} << 16)) return smallest_by_rounds(rows, full, from);
    if (s > 22) return "model: too many candidates";
    std::vector<std::uint64_t> cover(std::size_t{1} << s, 0);
    int best = 1000;
    for (std::uint64_t mask = 0; mask < cover.size(); ++mask) {
        if (mask) cover[mask] = cover[mask & (mask - 1)] | rows[static_cast<std::size_t>(std::countr_zero(mask))];
        if (mask >= from && (cover[mask] & full) == full) best = std::min(best, std::popcount(mask));
    }
    return std::to_string(best) + "\n";
}

// Credits as nightfall's rules say: the rounds of each candidate, in
// ascending player order; m is the number of rounds (0 when negative).
struct credited_model {
    long long m = 0;
    std::vector<std::set<long long>> rows;
};

credited_model nightfall_credits(const std::string& input) {
    tokens t(input);
    long long n = std::max(t.next(), 0LL);
    credited_model c;
    c.m = std::max(t.next(), 0LL);
    auto ok = [&](long long v) { return v >= 1 && v <= n; };
    std::map<long long, std::set<long long>> cand;
    for (long long r = 0; r < c.m; ++r) {
        std::vector<std::vector<long long>> table(static_cast<std::size_t>(n));
        for (long long i = 0; i < n - r; ++i) {
            long long x = t.next(), k = t.next();
            for (long long j = 0; j < k; ++j) {
                long long y = t.next();
                if (ok(x) && ok(y)) table[static_cast<std::size_t>(x - 1)].push_back(y - 1);
            }
        }
        long long z = t.next();
        if (!ok(z)) continue;
        for (long long v : table[static_cast<std::size_t>(z - 1)]) cand[v].insert(r);
        cand.erase(z - 1);
    }
    for (auto& [p, rounds] : cand) c.rows.push_back(rounds);
    return c;
}

std::string nightfall_model(const std::string& input) {
    const credited_model c = nightfall_credits(input);
    if (c.m > 64) return "model: too many rounds";
    std::vector<std::uint64_t> rows;
    for (const auto& rounds : c.rows) {
        std::uint64_t bits = 0;
        for (long long r : rounds) bits |= std::uint64_t{1} << r;
        rows.push_back(bits);
    }
    std::uint64_t full = c.m == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << c.m) - 1;
    return smallest_subset(rows, full, 0);
}

std::string nightfall_alt_model(const std::string& input) {
    tokens t(input);
    long long n = std::max(t.next(), 0LL), m = std::max(t.next(), 0LL);
    if (m > 64) return "model: too many rounds";
    auto ok = [&](long long v) { return v >= 1 && v <= n; };
    std::vector<long long> removed;
    std::vector<char> gone(static_cast<std::size_t>(n), 0);
    std::vector<std::vector<std::vector<long long>>> store;
    for (long long r = 0; r < m; ++r) {
        store.emplace_back(static_cast<std::size_t>(n));
        for (long long i = 0; i < n - r; ++i) {
            long long x = t.next(), k = t.next();
            for (long long j = 0; j < k; ++j) {
                long long y = t.next();
                if (ok(x) && ok(y)) store.back()[static_cast<std::size_t>(x - 1)].push_back(y - 1);
            }
        }
        long long z = t.next();
        removed.push_back(ok(z) ? z - 1 : -1);
        if (ok(z)) gone[static_cast<std::size_t>(z - 1)] = 1;
    }
    std::vector<std::uint64_t> rows;
    for (long long p = 0; p < n; ++p) {
        if (gone[static_cast<std::size_t>(p)]) continue;
        std::uint64_t bits = 0;
        for (long long k = 0; k < m; ++k)
            for (long long v : store[static_cast<std::size_t>(k)][static_cast<std::size_t>(p)])
                if (v == removed[static_cast<std::size_t>(k)]) bits |= std::uint64_t{1} << k;
        rows.push_back(bits);
    }
    std::uint64_t full = m == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << m) - 1;
    return smallest_subset(rows, full, 1);
}

// ---- Random games.

struct game_shape {
    int max_players;   // N is drawn from 1..max_players (rarely 0)
    bool symmetric;    // within each round a names b exactly when b names a
    bool wild;         // sometimes out-of-range numbers, gone players reporting, repeated leavers
    bool sparse;       // many rounds with few holders each, so that covers need several players
};

std::string random_game(harness::rng& g, int size, const game_shape& shape) {
    auto pick = [&](std::int64_t lo, std::int64_t hi) { return static_cast<int>(harness::uniform(g, lo, hi)); };
    auto chance = [&](int percent) { return pick(1, 100) <= percent; };
    int n = std::min(shape.max_players, shape.sparse ? pick(size / 2, size) + 1 : pick(0, size) + 1);
    if (shape.wild && chance(3)) n = 0;
    // Mostly fewer rounds than players, so that some players stay to hold credits.
    int m = chance(60) ? pick(1, std::max(1, n / 2)) : pick(1, std::max(1, n));
    if (shape.sparse) m = pick(std::max(1, n / 3), std::max(1, n / 2));
    if (!shape.symmetric && chance(5)) m = 0;
    if (shape.wild && chance(10)) m = n + pick(1, 3);
    // Odds (percent) that one player names another; higher between the leaver and the rest.
    int density = pick(10, 50), to_leaver = shape.sparse ? pick(30, 55) : pick(25, 80);
    // Some games carry faults: gone or out-of-range players, repeated leavers.
    bool rough = shape.wild && chance(40);
    auto outside = [&] { return chance(50) ? pick(-2, 0) : n + pick(1, 2); };
    std::ostringstream out;
    out << n << (chance(50) ? " " : "\n") << m << '\n';
    std::vector<int> alive(static_cast<std::size_t>(n));
    std::iota(alive.begin(), alive.end(), 1);
    for (int r = 0; r < m; ++r) {
        int lines = n - r;
        bool realistic = !alive.empty() && !(rough && chance(25));
        std::vector<int> reporters = realistic ? alive : std::vector<int>{};
        if (!realistic)
            for (int i = 0; i < std::max(lines, 0); ++i) reporters.push_back(pick(1, n));
        reporters.resize(static_cast<std::size_t>(std::max(lines, 0)), 1);
        int z = realistic ? alive[static_cast<std::size_t>(pick(0, static_cast<int>(alive.size()) - 1))] : pick(1, std::max(n, 1));
        if (rough && chance(10)) z = outside();
        // Some players stay silent, some report in two lines, keeping the line count.
        std::vector<int> silent, speakers = reporters;
        if (!chance(10)) speakers.erase(std::remove(speakers.begin(), speakers.end(), z), speakers.end());
        g.shuffle(speakers);
        int splits = chance(40) ? pick(0, static_cast<int>(speakers.size()) / 2) : 0;
        for (int i = 0; i < splits; ++i) silent.push_back(speakers[static_cast<std::size_t>(i)]);
        std::map<int, std::vector<int>> lists;
        for (int x : reporters) lists[x];
        auto is_silent = [&](int x) { return std::find(silent.begin(), silent.end(), x) != silent.end(); };
        if (shape.symmetric) {
            for (std::size_t i = 0; i < reporters.size(); ++i)
                for (std::size_t j = i; j < reporters.size(); ++j) {
                    int a = reporters[i], b = reporters[j];
                    if (is_silent(a) || is_silent(b) || !chance(a == z || b == z ? to_leaver : density)) continue;
                    lists[a].push_back(b);
                    if (a != b) lists[b].push_back(a);
                    if (chance(5)) lists[a].push_back(b);
                }
        } else {
            for (int x : reporters) {
                if (is_silent(x)) continue;
                for (int y = 1; y <= n; ++y)
                    if (chance(x == z || y == z ? to_leaver : density)) lists[x].push_back(y);
                if (rough && chance(15)) lists[x].push_back(outside());
                if (chance(10) && !lists[x].empty()) lists[x].push_back(lists[x].front());
            }
        }
        // Lines: the silent players' lines go to others as second lines.
        std::vector<std::pair<int, std::vector<int>>> out_lines;
        std::vector<int> talkers;
        for (auto& [x, list] : lists) {
            g.shuffle(list);
            if (is_silent(x)) continue;
            talkers.push_back(x);
        }
        for (int x : talkers) out_lines.push_back({x, lists[x]});
        for (std::size_t i = 0; i < silent.size() && !talkers.empty(); ++i) {
            auto& line = out_lines[static_cast<std::size_t>(pick(0, static_cast<int>(talkers.size()) - 1))];
            std::size_t cut = static_cast<std::size_t>(pick(0, static_cast<int>(line.second.size())));
            std::pair<int, std::vector<int>> rest{line.first, {line.second.begin() + static_cast<std::ptrdiff_t>(cut), line.second.end()}};
            line.second.resize(cut);
            out_lines.push_back(std::move(rest));
        }
        while (out_lines.size() < static_cast<std::size_t>(std::max(lines, 0))) out_lines.push_back({pick(1, std::max(n, 1)), {}});
        g.shuffle(out_lines);
        for (auto& [x, list] : out_lines) {
            int shown = rough && chance(5) ? outside() : x;
            out << shown << ' ' << (list.empty() && chance(20) ? -pick(0, 2) : static_cast<int>(list.size()));
            for (int y : list) out << ' ' << y;
            out << '\n';
        }
        out << z << '\n';
        alive.erase(std::remove(alive.begin(), alive.end(), z), alive.end());
    }
    return out.str();
}

TEST(nightfall, stress_against_model) {
    harness::stress({.seed = 4101, .iterations = 300, .max_size = 12},
                    [](harness::rng& g, int size) { return random_game(g, size, {12, false, true, false}); },
                    {harness::program_side("nightfall"), harness::model_side("credit then every subset", nightfall_model)});
}

TEST(nightfall_alt, stress_against_model) {
    harness::stress({.seed = 4201, .iterations = 300, .max_size = 12},
                    [](harness::rng& g, int size) { return random_game(g, size, {12, false, true, false}); },
                    {harness::program_side("nightfall-alt"), harness::model_side("credit matrix, every subset", nightfall_alt_model)});
}

// Each program against its own model on one kind of random game, sizes up to
// its largest player count: nightfall with `seed`, nightfall-alt with the next.
void stress_both_against_models(std::uint64_t seed, int iterations, const game_shape& shape) {
    const auto gen = [&shape](harness::rng& g, int size) { return random_game(g, size, shape); };
    harness::stress({.seed = seed, .iterations = iterations, .max_size = shape.max_players}, gen,
                    {harness::program_side("nightfall"), harness::model_side("credit then every subset", nightfall_model)});
    harness::stress({.seed = seed + 1, .iterations = iterations, .max_size = shape.max_players}, gen,
                    {harness::program_side("nightfall-alt"), harness::model_side("credit matrix, every subset", nightfall_alt_model)});
}

// Larger realistic games, where the search has up to 20 candidates to choose from.
TEST(nightfall, stress_search_against_models) { stress_both_against_models(4301, 100, {20, false, false, true}); }

// Games with faults at sizes where the search has work: numbers outside
// 1..N, gone players reporting, repeated leavers, more rounds than players,
// empty and negative-length lists, rounds nobody holds (1000).
TEST(nightfall, stress_faulty_games_against_models) { stress_both_against_models(4311, 150, {20, false, true, true}); }

// Harder covers: up to 20 candidates over up to 60 rounds with few holders
// each, so that greedy picks and the first branches are often not smallest.
TEST(nightfall, stress_hard_covers_against_model) {
    harness::stress({.seed = 4501, .iterations = 120, .max_size = 20},
                    [](harness::rng& g, int size) {
                        int c = static_cast<int>(harness::uniform(g, std::max(2, size * 3 / 4), std::max(2, size)));
                        int m = static_cast<int>(harness::uniform(g, size, 3 * size));
                        int odds = static_cast<int>(harness::uniform(g, 15, 35));
                        return candidates_game(c, m, [&](int) {
                            std::vector<int> h;
                            for (int i = 1; i <= c; ++i)
                                if (harness::uniform(g, 1, 100) <= odds) h.push_back(i);
                            return h;
                        });
                    },
                    {harness::program_side("nightfall"), harness::program_side("nightfall-alt"),
                     harness::model_side("credit then every subset", nightfall_model)});
}

// With a symmetric report relation and at least one round, the two crediting
// rules give every round the same holders among the players that stay.
TEST(nightfall, stress_programs_agree_on_symmetric_games) {
    harness::stress({.seed = 4401, .iterations = 200, .max_size = 16},
                    [](harness::rng& g, int size) { return random_game(g, size, {16, true, false, true}); },
                    {harness::program_side("nightfall"), harness::program_side("nightfall-alt"),
                     harness::model_side("credit then every subset", nightfall_model)});
}

}  // namespace

// More than 64 candidates that no other candidate dominates (each holds three
// of a few rounds), so the search runs over several 64-bit words of
// candidates. The last m / 3 candidates split the rounds exactly between them,
// so the smallest cover usually needs candidates beyond the first word.
TEST(nightfall, stress_many_candidates_against_model) {
    harness::stress({.seed = 4601, .iterations = 40, .max_size = 10},
                    [](harness::rng& g, int size) {
                        const int c = static_cast<int>(harness::uniform(g, 80, 120));
                        const int m = 3 * (4 + size / 6);  // 12 or 15 rounds: enough sets of three to keep over 64
                        std::vector<std::set<int>> held(static_cast<std::size_t>(c) + 1);
                        for (int i = 1; i <= c - m / 3; ++i)
                            while (held[static_cast<std::size_t>(i)].size() < 3)
                                held[static_cast<std::size_t>(i)].insert(static_cast<int>(harness::uniform(g, 0, m - 1)));
                        std::vector<int> order = range(0, m - 1);
                        g.shuffle(order);
                        for (int t = 0; t < m; ++t)
                            held[static_cast<std::size_t>(c - m / 3 + 1 + t / 3)].insert(order[static_cast<std::size_t>(t)]);
                        return candidates_game(c, m, [&](int r) {
                            std::vector<int> h;
                            for (int i = 1; i <= c; ++i)
                                if (held[static_cast<std::size_t>(i)].count(r)) h.push_back(i);
                            return h;
                        });
                    },
                    {harness::program_side("nightfall"), harness::program_side("nightfall-alt"),
                     harness::model_side("credit then fewest rows per set of rounds", nightfall_model)});
}

namespace {

// The smallest cover when the candidates fall into groups that share no
// round: the sum over the groups, each found by trying every subset of its
// candidates. Credits by nightfall's rule; on symmetric games nightfall-alt
// credits the same rounds.
std::string smallest_by_groups(const std::string& input) {
    const credited_model c = nightfall_credits(input);
    std::vector<long long> group(static_cast<std::size_t>(c.m));
    std::iota(group.begin(), group.end(), 0LL);
    auto root = [&](long long r) {
        while (group[static_cast<std::size_t>(r)] != r) r = group[static_cast<std::size_t>(r)];
        return r;
    };
    std::vector<char> held(static_cast<std::size_t>(c.m), 0);
    for (const auto& rounds : c.rows)
        for (long long r : rounds) {
            held[static_cast<std::size_t>(r)] = 1;
            group[static_cast<std::size_t>(root(r))] = root(*rounds.begin());
        }
    if (std::find(held.begin(), held.end(), 0) != held.end()) return "1000\n";
    std::map<long long, std::vector<std::size_t>> members;  // group root -> candidates
    for (std::size_t i = 0; i < c.rows.size(); ++i)
        if (!c.rows[i].empty()) members[root(*c.rows[i].begin())].push_back(i);
    int total = 0;
    for (const auto& [key, cands] : members) {
        std::map<long long, int> bit;  // the group's rounds, numbered from 0
        for (std::size_t i : cands)
            for (long long r : c.rows[i]) bit.emplace(r, static_cast<int>(bit.size()));
        if (cands.size() > 20 || bit.size() > 64) return "model: group too large";
        std::vector<std::uint64_t> rows;
        for (std::size_t i : cands) {
            std::uint64_t bits = 0;
            for (long long r : c.rows[i]) bits |= std::uint64_t{1} << bit[r];
            rows.push_back(bits);
        }
        const std::uint64_t full = bit.size() == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bit.size()) - 1;
        total += std::stoi(smallest_subset(rows, full, 0));
    }
    return std::to_string(total) + "\n";
}

}  // namespace

// Over 64 candidates and over 64 rounds that survive the reduction, so that
// both the candidates branched on and the uncovered rounds span several
// 64-bit words. The game is a set of blocks that share no round, each a
// random small cover where the greedy first bound is often one too many;
// block k's candidates and rounds are numbered k, k + blocks, k + 2 blocks,
// ..., so every block reaches into every word.
TEST(nightfall, stress_blocks_over_several_words_against_model) {
    harness::stress({.seed = 4701, .iterations = 30, .max_size = 10},
                    [](harness::rng& g, int size) {
                        const int blocks = 8 + size / 3, per_block = 10, rounds_per_block = 16;
                        const int c = blocks * per_block, m = blocks * rounds_per_block;
                        std::vector<std::vector<int>> holders(static_cast<std::size_t>(m));
                        for (int b = 0; b < blocks; ++b)
                            for (int r = 0; r < rounds_per_block; ++r) {
                                // Two to four holders among the block's own candidates.
                                std::vector<int> mine = range(0, per_block - 1);
                                g.shuffle(mine);
                                mine.resize(static_cast<std::size_t>(harness::uniform(g, 2, 4)));
                                for (int i : mine)
                                    holders[static_cast<std::size_t>(r * blocks + b)].push_back(i * blocks + b + 1);
                                std::sort(holders[static_cast<std::size_t>(r * blocks + b)].begin(),
                                          holders[static_cast<std::size_t>(r * blocks + b)].end());
                            }
                        return candidates_game(c, m, [&](int r) { return holders[static_cast<std::size_t>(r)]; });
                    },
                    {harness::program_side("nightfall"), harness::program_side("nightfall-alt"),
                     harness::model_side("credit, split into blocks, every subset per block", smallest_by_groups)});
}

// ---- The cover search in process, on holdings written as text: the round
// count, the candidate count, then per candidate k and its k rounds.

namespace {

struct holdings_case {
    cover::holdings held;
    std::size_t rounds = 0;
};

holdings_case parse_holdings(const std::string& text) {
    std::istringstream in(text);
    holdings_case h;
    std::size_t candidates = 0;
    in >> h.rounds >> candidates;
    h.held.resize(candidates);
    for (auto& mine : h.held) {
        std::size_t k = 0;
        in >> k;
        mine.resize(k);
        for (std::size_t& e : mine) in >> e;
    }
    return h;
}

std::string answer(std::size_t size) { return size == cover::none ? "none\n" : std::to_string(size) + "\n"; }

std::string search_side(const std::string& text, bool wide) {
    holdings_case h = parse_holdings(text);
    return answer(cover::min_cover(std::move(h.held), h.rounds, wide));
}

// Every subset in Gray code order, keeping per round how many chosen
// candidates hold it.
std::string every_subset(const std::string& text) {
    const holdings_case h = parse_holdings(text);
    const std::size_t s = h.held.size();
    if (s > 24) return "model: too many candidates\n";
    std::vector<std::size_t> holding(h.rounds, 0);
    std::size_t covered = 0, chosen = 0, best = h.rounds == 0 ? 0 : cover::none;
    for (std::uint64_t step = 1; step < (std::uint64_t{1} << s); ++step) {
        const std::size_t c = static_cast<std::size_t>(std::countr_zero(step));
        const bool in = (std::uint64_t{1} << c) & (step ^ (step >> 1));
        chosen = in ? chosen + 1 : chosen - 1;
        for (std::size_t e : h.held[c]) {
            if (in) covered += holding[e]++ == 0;
            else covered -= --holding[e] == 0;
        }
        if (covered == h.rounds) best = std::min(best, chosen);
    }
    return answer(best);
}

// Each round is held by `most` random candidates, or (at the odds of
// `fewer` percent) by one to `most`; with `bare`, one round is held by
// nobody, so that no cover exists. Candidates may hold nothing.
std::string random_holdings(harness::rng& g, std::size_t candidates, std::size_t rounds, int most, int fewer, bool bare) {
    std::vector<std::vector<std::size_t>> held(candidates);
    const std::size_t unheld = bare ? static_cast<std::size_t>(harness::uniform(g, 0, static_cast<std::int64_t>(rounds))) : rounds;
    for (std::size_t e = 0; e < rounds; ++e) {
        const int holders = e == unheld ? 0 : harness::uniform(g, 1, 100) <= fewer ? static_cast<int>(harness::uniform(g, 1, most)) : most;
        std::vector<std::size_t> order(candidates);
        std::iota(order.begin(), order.end(), std::size_t{0});
        g.shuffle(order);
        for (int i = 0; i < holders && i < static_cast<int>(candidates); ++i) held[order[static_cast<std::size_t>(i)]].push_back(e);
    }
    std::ostringstream out;
    out << rounds << ' ' << candidates << '\n';
    for (const auto& mine : held) {
        out << mine.size();
        for (std::size_t e : mine) out << ' ' << e;
        out << '\n';
    }
    return out.str();
}

std::vector<harness::side> search_sides() {
    std::vector<harness::side> sides{
        harness::model_side("search, plain build", [](const std::string& t) { return search_side(t, false); })};
    if (wide::available())
        sides.push_back(harness::model_side("search, wide build", [](const std::string& t) { return search_side(t, true); }));
    return sides;
}

}  // namespace

// Up to 22 candidates over up to 154 rounds (three words of rounds), two
// to six holders per round: covers of up to about a dozen candidates, where
// the bounds, the barring by slack and the branch order all come into play.
TEST(cover_search, stress_against_every_subset) {
    std::vector<harness::side> sides = search_sides();
    sides.push_back(harness::model_side("every subset", every_subset));
    harness::stress({.seed = 4801, .iterations = 300, .max_size = 22},
                    [](harness::rng& g, int size) {
                        const auto candidates = static_cast<std::size_t>(harness::uniform(g, size / 2, size));
                        const auto rounds = static_cast<std::size_t>(harness::uniform(g, 0, 7 * size));
                        return random_holdings(g, candidates, rounds, static_cast<int>(harness::uniform(g, 2, 6)), 25,
                                               harness::uniform(g, 1, 10) == 1);
                    },
                    sides);
}

// Games as the benchmark's: 30 to 45 candidates, 20/3 rounds per candidate,
// five holders each, so rounds and candidates fill several words. The wide
// build runs the same bounds with other instructions and must agree.
TEST(cover_search, wide_build_agrees_with_plain_build) {
    if (!wide::available()) GTEST_SKIP() << "this machine has no AVX2";
    harness::stress({.seed = 4901, .iterations = 40, .max_size = 15},
                    [](harness::rng& g, int size) {
                        const auto candidates = static_cast<std::size_t>(30 + size);
                        return random_holdings(g, candidates, (20 * candidates + 2) / 3, 5, 0, false);
                    },
                    search_sides());
}
