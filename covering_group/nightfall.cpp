// nightfall: the smallest group of players whose credited rounds cover every
// round of the game. A round is credited to each player named in the report
// list of the player who leaves in that round; a player that leaves loses all
// credits gathered so far and can re-enter when a later leaving player names it.
// Cost: exponential in the candidates; (candidates + 2) x (rounds + candidates)
//   bits; 54 candidates, 360 rounds, 5 holders each: under 1 s.
#include <cstdint>
#include <utility>

#include "game.hpp"
#include "io.hpp"

namespace {

std::int64_t solve(game::credited g) {
    if (g.rounds == 0) return 0;  // with no rounds the empty group covers them all
    return game::smallest_group(std::move(g));
}

void run(io::reader& in, io::writer& out) {
    out << solve(game::credit_named_by_leaver(in)) << '\n';
}

}  // namespace

IO_MAIN(run, io::untied)  // writes only after its last read
