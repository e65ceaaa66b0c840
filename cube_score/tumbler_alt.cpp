// Does the running score of the rolled cube ever equal each query value?
// Rolls the cube until the score reaches the query, remembering every score met.
// Past a fixed number of remembered scores the motion's period steps a query
// back into the remembered range instead, so memory stays bounded however
// large the queries are.
// Cost: one roll and one insertion per score up to 2^16 scores, then O(1) per
//   query; at most 1.5 MiB, any query value, about 2 * 10^7 queries a second.
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "answer_line.hpp"
#include "cube_roll.hpp"
#include "hash_mix.hpp"
#include "io.hpp"

namespace {

using cube::max_period;
using cube::move_toward;
using cube::orientation;

// Scores remembered at most. Far above 2 * max_period, so once it is reached
// the score has passed two whole periods (see step_back); small enough that
// the table (2^17 slots, 1 MiB) stays in cache for the lookups.
#ifndef IO_FUZZ_TARGET
constexpr std::size_t recorded_limit = std::size_t{1} << 16;
#else
// Built for fuzzing: the same steps back from far fewer rolls, so that a run
// with a large query stays short under the sanitizers.
constexpr std::size_t recorded_limit = std::size_t{1} << 10;
#endif
static_assert(recorded_limit > 2 * max_period);

// Hash set of the scores met: open addressing with linear probing over a
// power-of-two table, far lighter than a node per score. Slot value 0 marks an
// empty slot; the score 0 is met before the first roll, so it needs no slot.
class score_set {
public:
    bool contains(std::int64_t v) const { return v == 0 || tab_[find_slot(v)] == v; }
    std::size_t size() const { return used_; }
    void prefetch(std::int64_t v) const { __builtin_prefetch(&tab_[home(v)]); }

    void insert(std::int64_t v) {
        if (v == 0) return;
        const std::size_t i = find_slot(v);
        if (tab_[i] == v) return;
        tab_[i] = v;
        if (++used_ * 4 <= tab_.size() * 3) return;
        // Past three quarters full: double and re-place every score.
        std::vector<std::int64_t> old(tab_.size() * 2, 0);
        std::swap(old, tab_);
        ++bits_;
        for (std::int64_t w : old)
            if (w != 0) tab_[find_slot(w)] = w;
    }

private:
    // 2^10 slots (8 KiB) to start: a run that meets few scores touches
    // little memory, and doubling keeps the re-placing linear in the scores.
    static constexpr std::uint32_t first_bits = 10;
    std::vector<std::int64_t> tab_ = std::vector<std::int64_t>(std::size_t{1} << first_bits, 0);
    std::uint32_t bits_ = first_bits;  // tab_.size() == 2^bits_
    std::size_t used_ = 0;

    std::size_t home(std::int64_t v) const {
        return static_cast<std::size_t>(hash_mix::top_bits(static_cast<std::uint64_t>(v), bits_));
    }
    // The slot holding v, or the empty slot where it belongs.
    std::size_t find_slot(std::int64_t v) const {
        const std::size_t mask = tab_.size() - 1;
        std::size_t i = home(v);
        while (tab_[i] != 0 && tab_[i] != v) i = (i + 1) & mask;
        return i;
    }
};

// The rolling cube with every score it has met.
struct roller {
    orientation o{};         // face value at each position
    std::uint32_t h = 0;     // heading: 0 north, 1 east, 2 south, 3 west
    std::uint64_t total = 0;
    std::uint32_t rolls = 0;
    std::uint32_t period = 0;  // rolls until (orientation, heading) first returns; 0 while unknown
    std::uint64_t cycle = 0;   // score gained over one period, once known
    score_set scores;
    // Scores wait up to this many rolls before they are placed, while their
    // slots are fetched from memory: a roll takes far less than a fetch.
    static constexpr std::size_t fetch_ahead = 16;
    std::array<std::int64_t, fetch_ahead> waiting{};
    std::size_t n_waiting = 0;

    void place_waiting() {
        for (std::size_t i = 0; i < n_waiting; ++i) scores.insert(waiting[i]);
        n_waiting = 0;
    }

    void roll(const orientation& start) {
        const std::uint32_t v = o[5];
        total += v;
        if (v != 0) {
            const auto t = static_cast<std::int64_t>(total);
            scores.prefetch(t);
            if (n_waiting == waiting.size()) place_waiting();
            waiting[n_waiting++] = t;
        }
        h = (h + v) & 3u;
        o = move_toward(o, h);
        ++rolls;
        if (period == 0 && h == 0 && o == start) period = rolls, cycle = total;
    }

    // Rolling on no longer records anything new: either the score is stuck
    // (a whole period adds 0) or enough scores are remembered.
    bool saturated() const { return (period != 0 && cycle == 0) || scores.size() + n_waiting >= recorded_limit; }
};

// A query above the score, once saturated with cycle > 0, is reached exactly
// when the value whole periods below it is. Step back to the first such value
// not above the score: it lies above total - cycle, which is above every
// score of the first period, since the score has passed two whole periods.
std::uint64_t step_back(const roller& r, std::uint64_t x) {
    const std::uint64_t periods = (x - r.total - 1) / r.cycle + 1;
    return x - periods * r.cycle;
}

bool answer(roller& r, const orientation& start, std::uint64_t x) {
    while (x > r.total && !r.saturated()) r.roll(start);
    r.place_waiting();
    if (x > r.total && r.cycle != 0) x = step_back(r, x);
    return r.scores.contains(static_cast<std::int64_t>(x));  // holds no score above the total
}

void run(io::reader& in, io::writer& out) {
    roller r;
    for (auto& v : r.o) in >> v;
    const orientation start = r.o;
    std::uint32_t k = 0;
    in >> k;
    for (std::uint32_t q = 0; q < k; ++q) {
        std::uint64_t x = 0;
        if (!(in >> x)) break;  // an unreadable query ends the answers
        cube::write_answer(out, answer(r, start, x));
    }
}

}  // namespace

IO_MAIN(run, io::tied)  // answers each query before reading the next
