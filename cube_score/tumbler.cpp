// Does the running score of the rolled cube ever equal each query value?
// The motion of (orientation, heading) is periodic, so one period of totals
// answers every query by a remainder test.
// Cost: at most 96 rolls, then a remainder by multiplication and one or two
//   probes per query; about 2 KiB, any number of queries, about 6 * 10^7
//   queries a second.
#include <array>
#include <cstddef>
#include <cstdint>

#include "answer_line.hpp"
#include "cube_roll.hpp"
#include "hash_mix.hpp"
#include "io.hpp"
#include "remainder.hpp"

namespace {

using cube::move_toward;
using cube::orientation;

// The residues of one period, in an open-addressing table: a query is one or
// two probes instead of a scan of up to 97 values.
struct residue_set {
    // 256 slots: a power of two above 2 * (max_period + 1).
    static constexpr unsigned slot_bits = 8;
    static constexpr std::size_t slots = std::size_t{1} << slot_bits;
    static_assert(slots > 2 * (cube::max_period + 1));
    std::array<std::uint64_t, slots> value{};
    std::array<bool, slots> used{};

    static std::size_t home(std::uint64_t x) { return static_cast<std::size_t>(hash_mix::top_bits(x, slot_bits)); }
    void insert(std::uint64_t x) {
        std::size_t i = home(x);
        while (used[i] && value[i] != x) i = (i + 1) % slots;
        used[i] = true;
        value[i] = x;
    }
    bool contains(std::uint64_t x) const {
        for (std::size_t i = home(x); used[i]; i = (i + 1) % slots)
            if (value[i] == x) return true;
        return false;
    }
};

// One period of the motion, as the remainder test needs it.
struct score_period {
    // Remainders by the total gained over one period; with a total of 0 the
    // score never moves past the recorded totals, so those are kept as they are.
    cube::remainder_by cycle;
    // Totals after 0..period rolls, so reduced.
    residue_set residues;
};

// Rolls until (orientation, heading) is back at the start. No roll comes
// before the period (cube_roll.hpp), so the totals reached are those of one
// period plus whole cycles: what the remainder test asks.
score_period find_period(const orientation& faces) {
    const orientation start{0, 1, 2, 3, 4, 5};  // face index at each position
    orientation o = start;
    std::uint32_t h = 0;
    std::size_t t = 0;
    std::uint64_t total = 0;
    // Totals after 0..t rolls; exact, since a period may sum to about 96 * 2^32.
    std::array<std::uint64_t, cube::max_period + 1> totals{};
    do {
        const std::uint32_t v = faces[o[5]];
        total += v;
        totals[++t] = total;
        h = (h + v) & 3u;
        o = move_toward(o, h);
    } while (h != 0 || o != start);
    score_period p{cube::remainder_by(totals[t]), {}};
    for (std::size_t i = 0; i <= t; ++i) p.residues.insert(p.cycle.of(totals[i]));
    return p;
}

bool reaches(const score_period& p, std::uint64_t x) { return p.residues.contains(p.cycle.of(x)); }

void run(io::reader& in, io::writer& out) {
    orientation faces{};  // face values by face index
    for (auto& v : faces) in >> v;
    std::uint32_t k = 0;
    in >> k;
    const score_period period = find_period(faces);
    for (std::uint32_t q = 0; q < k; ++q) {
        std::uint64_t x = 0;
        if (!(in >> x)) break;  // an unreadable query ends the answers
        cube::write_answer(out, reaches(period, x));
    }
}

}  // namespace

IO_MAIN(run, io::tied)  // answers each query before reading the next
