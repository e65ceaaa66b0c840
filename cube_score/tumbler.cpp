// Does the running score of the rolled cube ever equal each query value?
// The motion of (orientation, heading) is periodic, so one period of totals
// answers every query by a remainder test.
#include <cstdint>
#include <iostream>
#include <vector>

#include "cube_roll.hpp"

int main() {
    std::vector<std::uint32_t> f(6, 0);  // face values by face index
    for (auto& v : f) std::cin >> v;
    std::uint32_t k = 0;
    std::cin >> k;

    // Roll count at which (face on top, face on south side, heading) was first met.
    std::vector<std::vector<std::vector<std::int32_t>>> seen(
        6, std::vector<std::vector<std::int32_t>>(6, std::vector<std::int32_t>(4, -1)));
    orientation o{0, 1, 2, 3, 4, 5};  // face index at each position
    std::uint32_t h = 0;
    std::int32_t t = 0;
    std::int32_t mu = 0;
    std::uint64_t total = 0;
    // Totals after 0..t rolls; exact, since a period may sum to about 96 * 2^32.
    std::vector<std::uint64_t> rec{0};
    for (;;) {
        std::int32_t& e = seen[o[0]][o[1]][h];
        if (e != -1) {
            mu = e;
            break;
        }
        e = t;
        std::uint32_t v = f[o[5]];
        total += v;
        rec.push_back(total);
        h = (h + v) & 3u;
        o = move_toward(o, h);
        ++t;
    }

    const auto first = static_cast<std::size_t>(mu);
    const auto last = static_cast<std::size_t>(t);
    const std::uint64_t cycle = rec[last] - rec[first];
    // With a cycle total of 0 the score never moves past the recorded totals,
    // so those are compared directly instead of their residues.
    std::vector<std::uint64_t> res;
    for (std::size_t i = first; i <= last; ++i) res.push_back(cycle == 0 ? rec[i] : rec[i] % cycle);

    for (std::uint32_t q = 0; q < k; ++q) {
        std::uint64_t x = 0;
        if (!(std::cin >> x)) break;  // an unreadable query ends the answers
        const std::uint64_t r = cycle == 0 ? x : x % cycle;
        bool hit = false;
        for (std::uint64_t e : res) {
            if (e == r) {
                hit = true;
                break;
            }
        }
        std::cout << (hit ? "Yes\n" : "No\n");
    }
    return 0;
}
