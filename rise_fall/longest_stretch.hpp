// The longest stretch of a sequence that rises strictly and then falls
// strictly, in one pass over its steps, 64 at a time.
//
// A step is the pair of neighbours i, i + 1: rising, falling or equal. The
// split into maximal stretches ends a stretch at a valley (a fall followed by
// a rise; the next stretch begins there too) and at the left end of an equal
// step (the next begins at its right end). Each word of 64 steps becomes a
// mask of these marks; the stretches between two marks of one word are only
// visited one by one when the gap between the marks could beat the longest so
// far, so a word costs a few operations however many stretches it holds.
// Cost: two compares per step and a few operations per word, plus one visit
// per mark in words with a long gap; no memory beyond the sequence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "wide.hpp"

namespace rise_fall {

// Whether z holds a run of at least t set bits (1 <= t <= 63).
WIDE_INLINE bool has_run(std::uint64_t z, unsigned t) {
    unsigned run = 1;  // z now marks the starts of runs of `run` bits
    for (; run * 2 <= t; run *= 2) z &= z >> run;
    if (run < t) z &= z >> (t - run);
    return z != 0;
}

// The longest stretch of values[0..n-1], n >= 2. Built for AVX2 the compares
// of a word run four at a time; without, a word's leading run of one kind is
// first taken by a tight loop, one compare a step, since long runs are common.
template <bool leading_run>
WIDE_INLINE std::uint64_t longest_stretch_body(const std::int64_t* values, std::size_t n) {
    const std::size_t steps = n - 1;
    std::uint64_t longest = 1;
    std::uint64_t start = 0;        // first position of the stretch in progress
    std::uint64_t falls_before = 0;  // 1 when the step before this word falls
    for (std::size_t w = 0; w < steps; w += 64) {
        const std::size_t count = steps - w < 64 ? steps - w : 64;
        const std::int64_t* v = values + w;
        std::uint64_t rises = 0, falls = 0;  // bit k: step w + k
        std::size_t k = 0;
        if constexpr (leading_run) {
            while (k < count && v[k] < v[k + 1]) ++k;
            if (k == 0)
                while (k < count && v[k + 1] < v[k]) ++k;
            const std::uint64_t run = k == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << k) - 1;
            (v[0] < v[1] ? rises : falls) = run;
        }
        for (; k < count; ++k) {
            rises |= std::uint64_t{v[k] < v[k + 1]} << k;
            falls |= std::uint64_t{v[k + 1] < v[k]} << k;
        }
        const std::uint64_t in_word = count == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
        const std::uint64_t equal = ~(rises | falls) & in_word;
        const std::uint64_t valleys = rises & (falls << 1 | falls_before);
        falls_before = falls >> 63;
        std::uint64_t marks = valleys | equal;  // bit k: a stretch ends at position w + k
        if (marks == 0) continue;
        const auto first = static_cast<unsigned>(__builtin_ctzll(marks));
        const auto last = static_cast<unsigned>(63 - __builtin_clzll(marks));
        // Between neighbouring marks p < q the stretch ending at q holds at
        // most q - p + 1 values, so it can beat the longest only across at
        // least longest - 1 unmarked steps (never within one word once the
        // longest reaches 64). Where no gap is that long, only the first mark
        // (ending the stretch carried in) and the last (starting the one
        // carried on) matter.
        const std::uint64_t gaps = ~marks & (~std::uint64_t{0} << first) & (~std::uint64_t{0} >> (63 - last));
        if (longest >= 2 && (longest - 1 >= 63 || !has_run(gaps, static_cast<unsigned>(longest - 1)))) {
            const std::uint64_t length = w + first - start + 1;
            longest = length > longest ? length : longest;
            start = w + last + (equal >> last & 1);
            continue;
        }
        for (; marks != 0; marks &= marks - 1) {
            const auto bit = static_cast<unsigned>(__builtin_ctzll(marks));
            const std::uint64_t length = w + bit - start + 1;
            longest = length > longest ? length : longest;
            start = w + bit + (equal >> bit & 1);
        }
    }
    const std::uint64_t length = n - start;  // the last stretch ends at n - 1
    return length > longest ? length : longest;
}

inline std::uint64_t longest_stretch_plain(const std::vector<std::int64_t>& values) {
    return longest_stretch_body<true>(values.data(), values.size());
}

WIDE_TARGET inline std::uint64_t longest_stretch_wide(const std::vector<std::int64_t>& values) {
    return longest_stretch_body<false>(values.data(), values.size());
}

}  // namespace rise_fall
