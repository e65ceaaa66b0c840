// Longest strictly rising-then-falling stretch after each point assignment,
// found by walking the whole sequence again after every assignment and keeping
// the longest of its maximal stretches.
//
// Neighbouring stretches normally share their valley; at an equal step one
// stretch ends left of it and the next begins right of it.
// Cost: O(n) per assignment, 8 bytes per value; n times q up to about 10^9 per second.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "io.hpp"

namespace {

// The longest stretch of the split of the whole sequence (at least 2 values).
std::int32_t longest_stretch(const std::vector<std::int64_t>& arr) {
    const auto at = [&](std::int32_t i) { return arr[static_cast<std::size_t>(i)]; };
    const auto last = static_cast<std::int64_t>(arr.size()) - 1;
    std::int32_t longest = 0;
    std::int32_t s = 0;
    for (;;) {
        std::int32_t end = s;  // an equal step (or the last position) right after s
        if (s < last && at(s) < at(s + 1)) {
            std::int32_t k = s + 1;
            while (k < last && at(k) < at(k + 1)) ++k;
            end = k;
            if (k < last && at(k + 1) < at(k)) {
                std::int32_t j = k + 1;
                while (j < last && at(j) > at(j + 1)) ++j;
                end = j;
            }
        } else if (s < last && at(s + 1) < at(s)) {
            std::int32_t j = s + 1;
            while (j < last && at(j) > at(j + 1)) ++j;
            end = j;
        }
        if (end - s + 1 > longest) longest = end - s + 1;
        if (end >= last) return longest;
        s = at(end) == at(end + 1) ? end + 1 : end;
    }
}

void run(io::reader& in, io::writer& out) {
    std::int64_t n = 0, m = 0;
    if (!(in >> n)) return;
    // Grown as the values arrive, so that a count the input does not back
    // allocates nothing; a missing value leaves no assignment to answer.
    std::vector<std::int64_t> arr;
    if (n > 0) arr.reserve(static_cast<std::size_t>(n < (1 << 20) ? n : (1 << 20)));
    for (std::int64_t i = 0; i < n; ++i) {
        std::int64_t v = 0;
        if (!(in >> v)) return;
        arr.push_back(v);
    }
    if (!(in >> m)) return;
    for (std::int64_t i = 0; i < m; ++i) {
        std::int64_t p = 0, x = 0;
        if (!(in >> p >> x)) break;  // an unreadable assignment ends the run
        if (p >= 1 && p <= n) arr[static_cast<std::size_t>(p - 1)] = x;
        // No values give no stretch at all; one value is a stretch of 1.
        const std::int32_t longest = n < 2 ? (n == 1 ? 1 : 0) : longest_stretch(arr);
        out << longest << '\n';
        out.flush();
    }
}

}  // namespace

IO_MAIN(run, io::tied)
