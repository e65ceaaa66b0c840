// Least number of pours that brings three vessels to the target amounts, the
// targets sitting in any vessels: a breadth-first search over every reachable
// triple of amounts, run to exhaustion, then six look-ups.
#include <compare>
#include <cstdint>
#include <deque>
#include <iostream>
#include <map>
#include <memory_resource>

// Amounts in vessels 1, 2, 3; ordered lexicographically.
struct state {
    std::int32_t x, y, z;
    auto operator<=>(const state&) const = default;
};

// A queued state with its count, so the count needs no second look-up.
struct queued {
    state t;
    std::int32_t d;
};

std::int32_t n1, n2, n3, a1, a2, a3, b1, b2, b3;

// Map nodes are never freed one by one, so they come from one growing pool.
std::pmr::monotonic_buffer_resource pool;
std::pmr::map<state, std::int32_t> s{&pool};
std::deque<queued> q;

// Signed sums and differences wrap at 32 bits; input outside the guarantees
// (amounts above capacity, negative values) can leave the signed range.
std::int32_t add(std::int32_t u, std::int32_t v) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(u) + static_cast<std::uint32_t>(v));
}

std::int32_t sub(std::int32_t u, std::int32_t v) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(u) - static_cast<std::uint32_t>(v));
}

void discover(const state& t, std::int32_t d) {
    if (s.try_emplace(t, d).second) q.push_back({t, d});
}

void search() {
    discover({a1, a2, a3}, 0);
    while (!q.empty()) {
        const auto [t, d] = q.front();
        q.pop_front();
        const auto [x, y, z] = t;
        const std::int32_t f1 = sub(n1, x), f3 = sub(n3, z), f2 = sub(n2, y);
        const std::int32_t e = add(d, 1);
        // A full destination (free space exactly 0) receives nothing.
        if (f1 != 0) {
            discover(y < f1 ? state{add(x, y), 0, z} : state{n1, sub(y, f1), z}, e);
            discover(z < f1 ? state{add(x, z), y, 0} : state{n1, y, sub(z, f1)}, e);
        }
        if (f3 != 0) {
            discover(x < f3 ? state{0, y, add(x, z)} : state{sub(x, f3), y, n3}, e);
            discover(y < f3 ? state{x, 0, add(y, z)} : state{x, sub(y, f3), n3}, e);
        }
        if (f2 != 0) {
            discover(x < f2 ? state{0, add(x, y), z} : state{sub(x, f2), n2, z}, e);
            discover(z < f2 ? state{x, add(y, z), 0} : state{x, n2, sub(z, f2)}, e);
        }
    }
}

std::int32_t solve() {
    search();
    const std::int32_t none = 1000000000;
    std::int32_t best = none;
    for (const state& t : {state{b1, b2, b3}, state{b1, b3, b2}, state{b2, b1, b3},
                           state{b2, b3, b1}, state{b3, b2, b1}, state{b3, b1, b2}}) {
        const auto it = s.find(t);
        if (it != s.end() && it->second < best) best = it->second;
    }
    return best == none ? -1 : best;
}

int main() {
    std::cin >> n1 >> n2 >> n3 >> a1 >> a2 >> a3 >> b1 >> b2 >> b3;
    std::cout << solve() << '\n' << std::flush;
    return 0;
}
