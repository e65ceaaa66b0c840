// bench-cover-lp: reads a game of the covering programs on standard input,
// credits its rounds as the named program does, and writes the smallest
// cover as a 0-1 programme in LP file format on standard output, so that a
// general solver can be timed on the very covers the programs search:
//
//   minimise the number of chosen candidates
//   so that every round has a chosen holder.
//
//   bench-cover-lp [nightfall|nightfall-alt] < game > cover.lp
//
// A game with no rounds, or with a round that nobody holds, has no programme
// worth solving: the tool says so on standard error and exits with status 1.
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "game.hpp"
#include "io.hpp"

namespace {

// LP lines are kept short; solvers accept long ones, people reading them not.
constexpr std::size_t terms_per_line = 16;

void write_lp(const game::credited& g, io::writer& out) {
    const std::size_t candidates = g.held.size(), rounds = static_cast<std::size_t>(g.rounds);
    std::vector<std::vector<std::size_t>> holders(rounds);
    for (std::size_t c = 0; c < candidates; ++c)
        for (std::size_t e : g.held[c]) holders[e].push_back(c);
    auto var = [&](std::size_t c) { out << 'x' << static_cast<std::uint64_t>(c); };
    auto sum = [&](const std::vector<std::size_t>& members) {
        for (std::size_t i = 0; i < members.size(); ++i) {
            out << (i == 0 ? " " : i % terms_per_line == 0 ? "\n   + " : " + ");
            var(members[i]);
        }
    };
    out << "\\ smallest cover: " << static_cast<std::uint64_t>(candidates) << " candidates, "
        << static_cast<std::uint64_t>(rounds) << " rounds\nMinimize\n obj:";
    std::vector<std::size_t> all(candidates);
    for (std::size_t c = 0; c < candidates; ++c) all[c] = c;
    sum(all);
    out << "\nSubject To\n";
    for (std::size_t e = 0; e < rounds; ++e) {
        out << " r" << static_cast<std::uint64_t>(e) << ':';
        sum(holders[e]);
        out << " >= 1\n";
    }
    out << "Binary\n";
    for (std::size_t c = 0; c < candidates; ++c) {
        out << ' ';
        var(c);
        if ((c + 1) % terms_per_line == 0 || c + 1 == candidates) out << '\n';
    }
    out << "End\n";
}

bool every_round_held(const game::credited& g) {
    std::vector<char> held(static_cast<std::size_t>(g.rounds), 0);
    for (const auto& mine : g.held)
        for (std::size_t e : mine) held[e] = 1;
    for (char h : held)
        if (!h) return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string rule = argc > 1 ? argv[1] : "nightfall";
    if (argc > 2 || (rule != "nightfall" && rule != "nightfall-alt")) {
        std::fprintf(stderr, "usage: bench-cover-lp [nightfall|nightfall-alt] < game > cover.lp\n");
        return 2;
    }
    io::reader in(0, nullptr);
    const game::credited g = rule == "nightfall" ? game::credit_named_by_leaver(in) : game::credit_naming_leaver(in);
    if (g.rounds == 0 || !g.whole || !every_round_held(g)) {
        std::fprintf(stderr, "bench-cover-lp: no rounds, or a round that nobody holds: nothing to solve\n");
        return 1;
    }
    io::writer out(1);
    write_lp(g, out);
    return 0;
}
