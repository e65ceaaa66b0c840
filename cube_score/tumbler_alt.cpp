// Does the running score of the rolled cube ever equal each query value?
// Rolls the cube until the score reaches the query, remembering every score met.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <utility>
#include <vector>

#include "cube_roll.hpp"

// (orientation, heading) takes at most 24 * 4 values and every state has one
// predecessor, so the motion repeats within this many rolls; that many rolls
// adding nothing means the score is fixed for good.
constexpr std::uint32_t period_bound = 96;

// Hash set of the scores met: open addressing with linear probing over a
// power-of-two table, far lighter than a node per score. Slot value 0 marks an
// empty slot; the score 0 is met before the first roll, so it needs no slot.
std::vector<std::int64_t> tab(1u << 10, 0);
std::uint32_t bits = 10;  // tab.size() == 2^bits
std::size_t used = 0;

std::size_t home(std::int64_t v) {
    return static_cast<std::size_t>((static_cast<std::uint64_t>(v) * 0x9E3779B97F4A7C15u) >> (64 - bits));
}

// The slot holding v, or the empty slot where it belongs.
std::size_t find_slot(std::int64_t v) {
    const std::size_t mask = tab.size() - 1;
    std::size_t i = home(v);
    while (tab[i] != 0 && tab[i] != v) i = (i + 1) & mask;
    return i;
}

bool contains(std::int64_t v) { return v == 0 || tab[find_slot(v)] == v; }

void insert(std::int64_t v) {
    if (v == 0) return;
    std::size_t i = find_slot(v);
    if (tab[i] == v) return;
    tab[i] = v;
    if (++used * 4 <= tab.size() * 3) return;
    // Past three quarters full: double and re-place every score.
    std::vector<std::int64_t> old(tab.size() * 2, 0);
    std::swap(old, tab);
    ++bits;
    for (std::int64_t w : old)
        if (w != 0) tab[find_slot(w)] = w;
}

// Scores wait a few rolls before they are placed, while their slots are
// fetched from memory.
constexpr std::size_t lag = 16;
std::int64_t waiting[lag];
std::size_t n_waiting = 0;

void place_waiting() {
    for (std::size_t i = 0; i < n_waiting; ++i) insert(waiting[i]);
    n_waiting = 0;
}

int main() {
    orientation o(6, 0);  // face value at each position
    for (auto& v : o) std::cin >> v;
    std::uint32_t k = 0;
    std::cin >> k;

    std::uint64_t total = 0;
    std::uint32_t h = 0;
    std::uint32_t idle = 0;  // consecutive rolls that added nothing
    for (std::uint32_t q = 0; q < k; ++q) {
        std::uint64_t x = 0;
        if (!(std::cin >> x)) break;  // an unreadable query ends the answers
        while (x > total && idle < period_bound) {
            const std::uint32_t v = o[5];
            total += v;
            if (v == 0) {
                ++idle;
            } else {
                idle = 0;
                const auto t = static_cast<std::int64_t>(total);
                __builtin_prefetch(&tab[home(t)]);
                if (n_waiting == lag) place_waiting();
                waiting[n_waiting++] = t;
            }
            h = (h + v) & 3u;
            o = move_toward(o, h);
        }
        place_waiting();
        std::cout << (contains(static_cast<std::int64_t>(x)) ? "Yes\n" : "No\n");
    }
    return 0;
}
