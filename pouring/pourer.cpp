// Least number of pours that brings three vessels to the target amounts, the
// targets sitting in any vessels: a breadth-first search over every triple of
// amounts reachable by pours, run to exhaustion, then a look-up of the six
// assignments of the targets. A triple reached by a pour has a vessel empty or
// full, so it has one place in a compact count table (pour_states.hpp); the
// start, whose count is 0, needs none.
// Cost: O(total + R) for R reachable triples, 16 bytes per unit of capacity of
//   vessels 1 and 2 up to totals of 22 million, else about 11 per triple; about
//   13 million triples a second.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include "io.hpp"
#include "pour_states.hpp"
#include "wrapping.hpp"

namespace {

using pouring::state;

using triple = std::array<std::int32_t, 3>;  // amounts in vessels 1, 2, 3

// The nine numbers as read: capacities, starting amounts, target amounts.
struct input {
    std::int32_t n1 = 0, n2 = 0, n3 = 0, a1 = 0, a2 = 0, a3 = 0, b1 = 0, b2 = 0, b3 = 0;
};

// Sums and differences wrap: input outside the guarantees (amounts above
// capacity, negative values) can leave the signed range.
using wrapping::add;
using wrapping::sub;

pouring::amounts bits_of(const triple& v) {
    return {static_cast<std::uint32_t>(v[0]), static_cast<std::uint32_t>(v[1]), static_cast<std::uint32_t>(v[2])};
}
triple signed_of(const pouring::amounts& v) {
    return {static_cast<std::int32_t>(v[0]), static_cast<std::int32_t>(v[1]), static_cast<std::int32_t>(v[2])};
}

// What the search needs to know of the instance.
struct vessels {
    triple n;             // capacities
    std::int64_t total;   // of the starting amounts, exact
};

// One pour from vessel `from` into vessel `to`: the source empties when it
// holds less than the free space (signed), otherwise the destination fills.
triple pour(const vessels& p, triple v, std::size_t from, std::size_t to) {
    const std::int32_t space = sub(p.n[to], v[to]);
    if (v[from] < space) {
        v[to] = add(v[to], v[from]);
        v[from] = 0;
    } else {
        v[from] = sub(v[from], space);
        v[to] = p.n[to];
    }
    return v;
}

// Valid input keeps every amount between 0 and its capacity, and so within the
// total. Only input outside the guarantees (a negative capacity or amount, an
// amount above its capacity, sums past 2^31 - 1) can leave that range, and
// triples that do are passed over: the search then holds no more states than
// valid input with these capacities and this total could reach. The start is
// searched from as it is.
bool fits(const vessels& p, const triple& v) {
    for (std::size_t i = 0; i < 3; ++i)
        if (v[i] < 0 || v[i] > p.n[i] || v[i] > p.total) return false;
    return true;
}

// Source and destination of the six pours, in the order they are tried.
constexpr std::size_t pours[6][2] = {{1, 0}, {2, 0}, {0, 2}, {1, 2}, {0, 1}, {2, 1}};

struct place {
    std::uint32_t amount, code;
};

// Records every new triple one pour away from v, d pours from the start.
void discover_from(const vessels& p, const triple& v, std::int32_t d, pouring::count_table& s,
                   std::deque<place>& q) {
    const auto next = static_cast<std::uint32_t>(add(d, 1));
    for (const auto& [from, to] : pours) {
        if (sub(p.n[to], v[to]) == 0) continue;  // a full destination receives nothing
        const triple w = pour(p, v, from, to);
        if (!fits(p, w)) continue;
        const state t = *pouring::lowest_state(bits_of(w), bits_of(p.n));  // a pour leaves a boundary
        const std::uint32_t code = code_of(t);
        if (s.visited(t.amount, code)) continue;
        s.set(t.amount, code, next);
        q.push_back({t.amount, code});
    }
}

// Every triple reachable from the start, with its least number of pours.
void search(const vessels& p, const triple& start, pouring::count_table& s) {
    std::deque<place> q;
    discover_from(p, start, 0, s, q);
    const auto sum = static_cast<std::uint32_t>(p.total);
    while (!q.empty()) {
        const place e = q.front();
        q.pop_front();
        const triple v = signed_of(pouring::amounts_of(pouring::decode(e.amount, e.code), bits_of(p.n), sum));
        discover_from(p, v, static_cast<std::int32_t>(s.get(e.amount, e.code)), s, q);
    }
}

std::int32_t least_pours(const input& x) {
    const triple start{x.a1, x.a2, x.a3};
    const triple assignments[6] = {{x.b1, x.b2, x.b3}, {x.b1, x.b3, x.b2}, {x.b2, x.b1, x.b3},
                                   {x.b2, x.b3, x.b1}, {x.b3, x.b2, x.b1}, {x.b3, x.b1, x.b2}};
    for (const triple& t : assignments)
        if (t == start) return 0;
    // Every pour keeps the total (modulo 2^32), so targets of another total are never met.
    if (add(add(x.b1, x.b2), x.b3) != add(add(x.a1, x.a2), x.a3)) return -1;

    const vessels p{{x.n1, x.n2, x.n3}, std::int64_t{x.a1} + x.a2 + x.a3};
#ifdef IO_FUZZ_TARGET
    // Built for fuzzing: a larger total is not searched (the answer is thrown
    // away), so that each run stays short under the sanitizers.
    constexpr std::int64_t largest_fuzzed_total = 4096;
    if (p.total > largest_fuzzed_total) return -1;
#endif
    const std::int64_t top = p.total < 0 ? -1 : std::min<std::int64_t>(p.total, INT32_MAX);
    pouring::count_table s(static_cast<std::uint64_t>(top + 1));
    search(p, start, s);

    constexpr std::int32_t no_assignment = 1000000000;
    std::int32_t best = no_assignment;
    for (const triple& t : assignments) {
        if (!fits(p, t)) continue;
        const std::optional<state> at = pouring::lowest_state(bits_of(t), bits_of(p.n));
        if (!at || !s.visited(at->amount, code_of(*at))) continue;
        const auto count = static_cast<std::int32_t>(s.get(at->amount, code_of(*at)));
        if (count < best) best = count;
    }
    return best == no_assignment ? -1 : best;
}

void run(io::reader& in, io::writer& out) {
    input x;
    in >> x.n1 >> x.n2 >> x.n3 >> x.a1 >> x.a2 >> x.a3 >> x.b1 >> x.b2 >> x.b3;
    out << least_pours(x) << '\n';
}

}  // namespace

IO_MAIN(run, io::untied)  // writes only after its last read
