// Longest strictly rising-then-falling stretch after each point assignment.
// The sequence is kept split into its maximal such stretches, stored once by
// start (to find the stretches around a changed position) and once by length
// (to read off the longest); an assignment repairs only the stretches around
// the changed position.
//
// Neighbouring stretches normally share their valley. An equal step cannot be
// part of any stretch, so there the split puts a boundary between the two
// positions instead: one stretch ends left of it and the next begins right of it.
// Both stores are flat arrays over positions and lengths with a word tree of
// the positions in use, so a repair touches a few words instead of descending
// two ordered sets.
// Cost: O(n) to start, O(log64 n) per assignment, about 20 bytes per value;
//   n = q = 10^6 in about half a second.
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "io.hpp"
#include "position_set.hpp"
#include "read_sequence.hpp"

namespace {

using rise_fall::position_set;

struct segment {
    std::uint32_t start, peak, end;  // rises strictly to peak, falls strictly after it
};

std::uint32_t length(const segment& s) { return s.end - s.start + 1; }

// -1 for a rising step, 1 for a falling one, 0 for an equal one.
int step(std::int64_t left, std::int64_t right) { return (right < left) - (left < right); }

// The steps of a repaired stretch, grouped into maximal runs of one kind. Away
// from an assigned position no step changes kind, so a repair reads the kinds
// off the removed segments instead of walking the values: a constant amount of
// work however long the segments are.
struct step_run {
    std::int64_t first, last;  // steps first..last; step i lies between positions i and i + 1
    int kind;                  // as step()
};

// At most three segments are repaired (see update). Each holds at most a rise
// and a fall run, and two neighbours may be parted by one equal step: 3 * 2 + 2
// runs. Each of the two steps at the assigned position then splits at most one
// run in three, adding two runs.
constexpr std::size_t max_removed = 3;
constexpr std::size_t max_runs = max_removed * 2 + (max_removed - 1) + 2 * 2;

struct run_list {
    std::array<step_run, max_runs> runs{};
    std::size_t count = 0;

    void push(std::int64_t first, std::int64_t last, int kind) {
        if (first > last) return;
        if (count > 0 && runs[count - 1].kind == kind && runs[count - 1].last + 1 == first) {
            runs[count - 1].last = last;
            return;
        }
        runs[count++] = step_run{first, last, kind};
    }

    // Adds the steps first..last of one old kind, with the steps pos - 1 and
    // pos taking their new kinds.
    void push_steps(std::int64_t first, std::int64_t last, int kind, std::int64_t pos, const int (&now)[2]) {
        for (std::int64_t i = pos - 1; i <= pos; ++i)
            if (first <= i && i <= last) {
                push(first, i - 1, kind);
                push(i, i, now[i - (pos - 1)]);
                first = i + 1;
            }
        push(first, last, kind);
    }
};

// The sequence with its split, stored by start and by length.
struct ridge {
    std::vector<std::int64_t> values;
    // The starts of the segments; peak_at and end_at complete the segment
    // starting at each of them.
    position_set segments;
    std::vector<std::uint32_t> peak_at, end_at;
    // How many segments have each length, and which lengths occur: the
    // greatest of these is the longest segment.
    std::vector<std::uint32_t> length_count;
    position_set l_segments;

    explicit ridge(std::vector<std::int64_t> v)
        : values(std::move(v)),
          segments(values.size()),
          peak_at(values.size()),
          end_at(values.size()),
          length_count(values.size() + 1),
          l_segments(values.size() + 1) {}

    std::uint32_t n() const { return static_cast<std::uint32_t>(values.size()); }

    segment at(std::uint32_t start) const { return segment{start, peak_at[start], end_at[start]}; }

    // A start already present keeps its segment.
    void insert(std::uint32_t start, std::uint32_t peak, std::uint32_t end) {
        if (segments.contains(start)) return;
        segments.insert(start);
        peak_at[start] = peak;
        end_at[start] = end;
        if (length_count[end - start + 1]++ == 0) l_segments.insert(end - start + 1);
    }

    void erase(const segment& s) {
        if (!segments.contains(s.start)) return;
        segments.erase(s.start);
        if (--length_count[length(s)] == 0) l_segments.erase(length(s));
    }

    // Inserts the split of values[a..last], treating last as the final position.
    void decompose(std::uint32_t a, std::uint32_t last) {
        for (;;) {
            std::uint32_t k = a;
            while (k < last && values[k] < values[k + 1]) ++k;
            std::uint32_t j = k;
            while (j < last && values[j + 1] < values[j]) ++j;
            insert(a, k, j);
            if (j >= last) return;
            // A rising step after a fall shares the valley; an equal step starts anew.
            a = values[j] == values[j + 1] ? j + 1 : j;
        }
    }

    // Inserts the split of the stretch [old[0].start, old[count - 1].end], the
    // removed consecutive segments, after the value at pos has changed.
    void decompose_runs(const segment* old, std::size_t count, std::uint32_t pos) {
        const std::int64_t p = pos;
        const int now[2] = {p > 0 ? step(values[pos - 1], values[pos]) : 0,
                            pos + 1 < n() ? step(values[pos], values[pos + 1]) : 0};
        run_list steps;
        for (std::size_t i = 0; i < count; ++i) {
            const segment& g = old[i];
            steps.push_steps(g.start, std::int64_t{g.peak} - 1, -1, p, now);
            steps.push_steps(g.peak, std::int64_t{g.end} - 1, 1, p, now);
            if (i + 1 < count && old[i + 1].start == g.end + 1) steps.push_steps(g.end, g.end, 0, p, now);
        }
        // The walk of decompose(), taking a run at a time.
        const std::uint32_t last = old[count - 1].end;
        std::uint32_t a = old[0].start;
        std::size_t r = 0;
        auto run_at = [&](std::uint32_t i) -> const step_run& {
            while (steps.runs[r].last < i) ++r;
            return steps.runs[r];
        };
        for (;;) {
            std::uint32_t k = a;
            if (k < last && run_at(k).kind == -1) k = static_cast<std::uint32_t>(run_at(k).last + 1);
            std::uint32_t j = k;
            if (j < last && run_at(j).kind == 1) j = static_cast<std::uint32_t>(run_at(j).last + 1);
            insert(a, k, j);
            if (j >= last) return;
            a = run_at(j).kind == 0 ? j + 1 : j;
        }
    }

    void update(std::uint32_t pos, std::int64_t x) {
        if (pos >= n()) return;  // outside the sequence: nothing to assign
        if (n() < 2) {
            values[pos] = x;
            return;
        }
        const bool left = pos > 0 && step(values[pos - 1], values[pos]) != step(values[pos - 1], x);
        const bool right = pos + 1 < n() && step(values[pos], values[pos + 1]) != step(x, values[pos + 1]);
        if (!left && !right) {  // the split depends only on the kinds of the steps
            values[pos] = x;
            return;
        }
        // The segment holding pos and at most one neighbour on each side.
        const segment held = at(static_cast<std::uint32_t>(segments.prev(pos)));
        std::array<segment, max_removed> old{};
        std::size_t count = 0;
        if (const std::int64_t before = segments.prev(std::int64_t{held.start} - 1); before != position_set::none) {
            // The boundary at held.start moves when it sits on a changed step.
            if (held.start == pos || (held.start + 1 == pos && left))
                old[count++] = at(static_cast<std::uint32_t>(before));
        }
        old[count++] = held;
        if (const std::int64_t after = segments.next(std::int64_t{held.start} + 1); after != position_set::none) {
            // A start at pos + 1 sits on the right step and moves only when it changed.
            if (after == std::int64_t{pos} + 1 && right) old[count++] = at(static_cast<std::uint32_t>(after));
        }
        for (std::size_t i = 0; i < count; ++i) erase(old[i]);
        values[pos] = x;
        decompose_runs(old.data(), count, pos);
    }

    std::uint32_t get() const {
        const std::int64_t longest = l_segments.last();
        if (longest == position_set::none) return values.empty() ? 0 : 1;
        return static_cast<std::uint32_t>(longest);
    }
};

void run(io::reader& in, io::writer& out) {
    std::uint32_t n = 0, q = 0;
    std::vector<std::int64_t> values;
    if (!rise_fall::read_sequence(in, n, values)) return;
    ridge r(std::move(values));
    if (n > 1) r.decompose(0, n - 1);
    if (!(in >> q)) return;
    for (std::uint32_t i = 0; i < q; ++i) {
        std::uint32_t p = 0;
        std::int64_t x = 0;
        if (!(in >> p >> x)) break;  // an unreadable assignment ends the run
        r.update(p - 1, x);  // p = 0 wraps to a position past the end
        out << r.get() << '\n';
    }
}

}  // namespace

IO_MAIN(run, io::tied)  // answers each query before reading the next
