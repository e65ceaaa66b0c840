// Least number of pours that brings three vessels to the target amounts, the
// targets sitting in any vessels. A state after a pour is an untouched amount
// and one of 12 codes (pour_states.hpp); the search runs breadth-first, level
// by level, over those, each code on its own, marking one bit per code
// reached, and stops at the first match.
// Cost: O(total / f + V) for V codes reached and f the factor common to the
//   capacities and the amounts one pour from the start; half a byte per unit of
//   capacity over f (each capacity counted up to the total) while that is at most
//   128 MiB, else about 11 bytes per 8 units of a vessel's amounts holding a
//   reached code; plus 8 to 16 bytes per code of the two widest levels; about 20
//   million codes a second (capacity 2.5 million in either benchmark shape).
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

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
    // Most states fail on their untouched amount alone.
    if (t.amount != p.b[0] && t.amount != p.b[1] && t.amount != p.b[2]) return false;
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

// Which codes the search has reached: one bit per code of every untouched
// amount a state that fits can hold (up to its vessel's capacity and the
// total), in one zeroed block while that takes at most `flat_limit` bytes,
// else in words of the codes of 8 amounts, kept only where a bit is set.
class reached_codes {
public:
    explicit reached_codes(const instance& p) : flat_(flat_words(p, first_bit_)) {}

    // Marks the code of an untouched amount as reached; false when it was.
    bool reach(std::uint32_t amount, std::uint32_t code) {
        const std::uint32_t vessel = code / pouring::codes_per_vessel, in_vessel = code % pouring::codes_per_vessel;
        if (!flat_.empty()) {
            const std::uint64_t i = first_bit_[vessel] + std::uint64_t{amount} * pouring::codes_per_vessel + in_vessel;
            std::uint64_t& word = flat_[i / 64];
            const std::uint64_t bit = std::uint64_t{1} << (i % 64);
            if ((word & bit) != 0) return false;
            word |= bit;
            return true;
        }
        const std::uint32_t key = amount / amounts_per_word,
                            bit = 1u << (amount % amounts_per_word * pouring::codes_per_vessel + in_vessel);
        const std::uint32_t word = sparse_.get(vessel, key);
        if ((word & bit) != 0) return false;
        sparse_.set(vessel, key, word | bit);
        return true;
    }

private:
    static constexpr std::uint64_t flat_limit = std::uint64_t{1} << 27;
    // A sparse word holds the codes of one vessel for this many amounts.
    static constexpr std::uint32_t amounts_per_word = 32 / pouring::codes_per_vessel;

    // Where each vessel's bits start, and the 64-bit words of the flat block
    // (0 when it would pass the limit).
    static std::uint64_t flat_words(const instance& p, std::array<std::uint64_t, 3>& first_bit) {
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            first_bit[i] = bits;
            bits += pouring::codes_per_vessel * (std::uint64_t{std::min(p.n[i], p.sum)} + 1);
        }
        const std::uint64_t words = bits / 64 + 1;
        return words * sizeof(std::uint64_t) <= flat_limit ? words : 0;
    }

    std::array<std::uint64_t, 3> first_bit_{};
    pouring::zeroed_block<std::uint64_t> flat_;
    pouring::sparse_words sparse_{3};
};

// The search level by level from the seeds, the states one pour from the
// start, checked as each is first reached: the first match, at the lowest
// level, gives the answer, as a queue taking out the states in order would.
std::optional<std::uint32_t> search(const instance& p, const std::vector<state>& seeds) {
    reached_codes reached(p);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> level, next;  // (untouched amount, code)
    for (const state& s : seeds) {
        if (!reached.reach(s.amount, code_of(s))) continue;
        if (check(p, s)) return 1;
        level.emplace_back(s.amount, code_of(s));
    }
    for (std::uint32_t d = 1; !level.empty(); ++d) {
        for (const auto& [amount, code] : level) {
            const amounts v = pouring::amounts_of(pouring::decode(amount, code), p.n, p.sum);
            for (const auto& [from, to] : moves) {
                const state s = transfer(p, v, from, to);
                const std::uint32_t reached_code = code_of(s);
                if (!reached.reach(s.amount, reached_code)) continue;
                if (check(p, s)) return d + 1;
                next.emplace_back(s.amount, reached_code);
            }
        }
        level.swap(next);
        next.clear();
    }
    return std::nullopt;
}

std::uint32_t gcd(std::uint32_t x, std::uint32_t y) {
    while (y != 0) x = std::exchange(y, x % y);
    return x;
}

// The least number of pours, or nothing when no reachable state matches.
// Every amount reached from the seeds is a multiple of the largest factor
// common to the capacities and the seeds' amounts (each pour adds, subtracts
// or sets such amounts), and dividing every amount and capacity by it changes
// no comparison a pour makes. So the search runs on the instance divided by
// it, and targets that are not multiples of it are never met.
std::optional<std::uint32_t> least_pours(const instance& p) {
    std::vector<state> seeds;
    std::uint32_t factor = gcd(gcd(p.n[0], p.n[1]), p.n[2]);
    for (const auto& [from, to] : moves) {
        const state s = transfer(p, p.a, from, to);
        const amounts v = pouring::amounts_of(s, p.n, p.sum);
        if (!fits(p, v)) continue;
        seeds.push_back(s);
        for (const std::uint32_t x : v) factor = gcd(factor, x);
    }
    if (seeds.empty()) return std::nullopt;
    if (factor <= 1) return search(p, seeds);
    instance divided;  // the search reads no starting amounts
    for (std::size_t i = 0; i < 3; ++i) {
        if (p.b[i] % factor != 0) return std::nullopt;
        divided.n[i] = p.n[i] / factor;
        divided.b[i] = p.b[i] / factor;
    }
    divided.sum = p.sum / factor;
    for (state& s : seeds) s.amount /= factor;
    return search(divided, seeds);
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
#ifdef IO_FUZZ_TARGET
    // Built for fuzzing: a larger total is not searched, so that each run
    // stays short under the sanitizers.
    constexpr std::uint32_t largest_fuzzed_total = 4096;
    if (p.sum > largest_fuzzed_total) return;
#endif
    if (const auto d = least_pours(p))
        out << *d << '\n';
    else
        out << "-1\n";
}

}  // namespace

IO_MAIN(run, io::untied)  // writes only after its last read
