// Longest strictly rising-then-falling stretch after each point assignment,
// found by passing over the whole sequence again after every assignment and
// keeping the longest of its maximal stretches.
//
// Neighbouring stretches normally share their valley; at an equal step one
// stretch ends left of it and the next begins right of it.
// Cost: O(n) per assignment, 8 bytes per value; n times q up to about
//   2.5 * 10^9 a second with AVX2 (n = q = 5 * 10^4 of any shape in under 1 s),
//   a quarter to a third of that without.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "io.hpp"
#include "longest_stretch.hpp"
#include "read_sequence.hpp"
#include "wide.hpp"

namespace {

void run(io::reader& in, io::writer& out) {
    std::int64_t n = 0, m = 0;
    std::vector<std::int64_t> arr;
    if (!rise_fall::read_sequence(in, n, arr)) return;
    if (!(in >> m)) return;
    const bool wide_steps = wide::available();
    for (std::int64_t i = 0; i < m; ++i) {
        std::int64_t p = 0, x = 0;
        if (!(in >> p >> x)) break;  // an unreadable assignment ends the run
        if (p >= 1 && p <= n) arr[static_cast<std::size_t>(p - 1)] = x;
        // No values give no stretch at all; one value is a stretch of 1.
        const std::uint64_t longest = n < 2 ? (n == 1 ? 1 : 0)
                                      : wide_steps ? rise_fall::longest_stretch_wide(arr)
                                                   : rise_fall::longest_stretch_plain(arr);
        out << static_cast<std::int32_t>(longest) << '\n';
        // Each length leaves as soon as it is known, not only before the next
        // read: a caller may watch the answers come while the recounts run.
        out.flush();
    }
}

}  // namespace

IO_MAIN(run, io::tied)  // answers each assignment before reading the next
