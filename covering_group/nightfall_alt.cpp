// nightfall-alt: the smallest non-empty group of players that never leave
// whose credited rounds cover every round of the game. Here a round is
// credited to each player that never leaves and whose own report list in that
// round names the player who leaves in it.
// Cost: exponential in the candidates; (candidates + 2) x (rounds + candidates)
//   bits; 54 candidates, 360 rounds, 5 holders each: under 1 s.
#include <cstdint>
#include <utility>

#include "game.hpp"
#include "io.hpp"

namespace {

std::int64_t solve(game::credited g) {
    // The empty group is not tried; any one player that never leaves covers no rounds.
    if (g.rounds == 0) return g.stayers() > 0 ? 1 : game::no_cover;
    return game::smallest_group(std::move(g));
}

void run(io::reader& in, io::writer& out) {
    out << solve(game::credit_naming_leaver(in)) << '\n';
}

}  // namespace

IO_MAIN(run, io::untied)  // writes only after its last read
