// Least number of pours that brings three vessels to the target amounts, the
// targets sitting in any vessels. A state after a pour is an untouched amount
// and one of 12 codes (pour_states.hpp); the search runs breadth-first over
// those, each code on its own, and stops at the first match.
// Cost: O(total + V) for V visited codes, 16 bytes per unit of capacity up to totals of 22 million, else about 11 per code; about 18 million codes a second.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>

#include "io.hpp"
#include "pour_states.hpp"

namespace {

using pouring::amounts;
using pouring::state;

// The nine numbers as read, the targets sorted ascending, and the total.
struct instance {
    amounts n{}, a{}, b{};
    std::uint32_t sum = 0;  // a[0] + a[1] + a[2], wrapping
};

state transfer(const instance& p, const amounts& v, std::uint32_t from, std::uint32_t to) {
    const std::uint32_t third = 3 - from - to;
    const std::uint32_t space = p.n[to] - v[to];
    if (v[from] < space) return {v[third], third, from, false};
    return {v[third], third, to, true};
}

bool check_initial(const instance& p) {
    const amounts& a = p.a;
    const amounts& b = p.b;
    for (std::uint32_t i = 0; i < 3; ++i)
        for (std::uint32_t c = 1; c <= 2; ++c) {
            const std::uint32_t k = (i + c) % 3;
            if (a[0] == b[i] && a[1] == b[k] && a[2] == b[3 - i - k]) return true;
        }
    return false;
}

void sort3(amounts& v) {
    if (v[1] < v[0]) std::swap(v[0], v[1]);
    if (v[2] < v[1]) std::swap(v[1], v[2]);
    if (v[1] < v[0]) std::swap(v[0], v[1]);
}

bool check(const instance& p, const state& t) {
    amounts v = pouring::amounts_of(t, p.n, p.sum);
    sort3(v);
    return v == p.b;
}

// Valid input keeps every amount between 0 and its capacity, summing to the
// total without wrapping. Only input outside the guarantees (an amount above
// its capacity, a number past 2^31 - 1, sums that wrap) can leave that, and
// states that do are passed over: the search then holds no more states than
// valid input with these capacities and this total could reach. A pour from a
// state that fits leaves one that fits (its free space is a true difference
// and nothing wraps), so only the pours from the start need the check.
bool fits(const instance& p, const amounts& v) {
    for (std::size_t i = 0; i < 3; ++i)
        if (v[i] > p.n[i]) return false;
    return std::uint64_t{v[0]} + v[1] + v[2] == p.sum;
}

// Source and destination of the six pours, in the order they are tried.
constexpr std::uint32_t moves[6][2] = {{0, 1}, {0, 2}, {1, 2}, {1, 0}, {2, 0}, {2, 1}};

// The least number of pours, or nothing when no reachable state matches.
std::optional<std::uint32_t> least_pours(const instance& p) {
    pouring::count_table counts(std::uint64_t{p.sum} + 1);
    std::deque<std::pair<std::uint32_t, std::uint32_t>> q;  // (untouched amount, code)
    for (const auto& [from, to] : moves) {
        const state s = transfer(p, p.a, from, to);
        if (!fits(p, pouring::amounts_of(s, p.n, p.sum))) continue;
        counts.set(s.amount, code_of(s), 1);
        q.emplace_back(s.amount, code_of(s));
    }
    while (!q.empty()) {
        const auto [amount, code] = q.front();
        q.pop_front();
        const std::uint32_t d = counts.get(amount, code);
        const state t = pouring::decode(amount, code);
        if (check(p, t)) return d;
        const amounts v = pouring::amounts_of(t, p.n, p.sum);
        for (const auto& [from, to] : moves) {
            const state s = transfer(p, v, from, to);
            const std::uint32_t next = code_of(s);
            if (counts.get(s.amount, next) > d + 1) {
                counts.set(s.amount, next, d + 1);
                q.emplace_back(s.amount, next);
            }
        }
    }
    return std::nullopt;
}

void run(io::reader& in, io::writer& out) {
    instance p;
    in >> p.n[0] >> p.n[1] >> p.n[2] >> p.a[0] >> p.a[1] >> p.a[2] >> p.b[0] >> p.b[1] >> p.b[2];
    sort3(p.b);
    if (check_initial(p)) {
        out << "0\n";
        return;
    }
    p.sum = p.a[0] + p.a[1] + p.a[2];
    // Every pour keeps the total, so targets of another total are never met.
    if (p.b[0] + p.b[1] + p.b[2] != p.sum) {
        out << "-1\n";
        return;
    }
    if (const auto d = least_pours(p))
        out << *d << '\n';
    else
        out << "-1\n";
}

}  // namespace

IO_MAIN(run, io::tied)
