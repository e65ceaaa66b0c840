// The loops over one row of counts by colour mask, written so that the
// compiler vectorises them: 32-bit indices, rows that cannot alias, and a
// modular product without a 64-bit division. Every kernel is a WIDE_INLINE
// body, built for the target of the function it is inlined into.
// Cost: one pass over a row per kernel, a few vectorised operations per
//   entry; no memory of their own. Entries lie in 0 .. modulus - 1 and a row
//   holds fewer than 2^32 entries (bits < 32).
#pragma once

#include <cstdint>

#include "wide.hpp"

namespace colour_cover {

constexpr std::int32_t modulus = 998244353;
constexpr double inverse_modulus = 1.0 / modulus;

WIDE_INLINE void add(std::int32_t& x, std::int32_t y) {
    x += y;  // both below the modulus, so the sum stays below 2^31
    if (x >= modulus) x -= modulus;
}

// x * y modulo the modulus, both in 0 .. modulus - 1. The product is below
// 2^60, so in double precision the quotient comes out within 2^-21 of the
// true one and truncates to it or one beside it; the remainder that quotient
// leaves lies in -modulus .. 2 modulus - 1, which 32 bits hold, so it is
// exact in wrapping 32-bit arithmetic and one correction brings it in range.
WIDE_INLINE std::int32_t mult(std::int32_t x, std::int32_t y) {
    const auto quotient = static_cast<std::int32_t>(static_cast<double>(x) * static_cast<double>(y) * inverse_modulus);
    const std::uint32_t wrapped = static_cast<std::uint32_t>(x) * static_cast<std::uint32_t>(y) -
                                  static_cast<std::uint32_t>(quotient) * static_cast<std::uint32_t>(modulus);
    std::int32_t r = static_cast<std::int32_t>(wrapped);
    r += r < 0 ? modulus : 0;
    r -= r >= modulus ? modulus : 0;
    return r;
}

// Which entries of a row let a vertex in: its colour is allowed in this pass
// at all (`any`) and the entry's mask holds `need` (its colour's bit, or 0
// when the colour has no bit in the row).
struct colour_test {
    std::uint32_t need = 0;
    bool any = true;
};

// A leaf: the sets of its own, which is the vertex alone.
WIDE_INLINE void open_row(std::int32_t* __restrict row, std::uint32_t width, colour_test t) {
    const std::int32_t one = t.any ? 1 : 0;
    for (std::uint32_t m = 0; m < width; ++m) row[m] = (m & t.need) == t.need ? one : 0;
}

// The largest child's row becomes its parent's: the parent alone, and with
// any set of that child. A counted child's sets join `into` on the way.
WIDE_INLINE void take_over(std::int32_t* __restrict row, std::int32_t* __restrict into, std::uint32_t width,
                           colour_test t, std::int32_t left_out, bool counted) {
    const std::int32_t keep = t.any ? -1 : 0;
    const std::int32_t own = counted ? -1 : 0;
    for (std::uint32_t m = 0; m < width; ++m) {
        std::int32_t x = row[m];
        add(into[m], x & own);
        add(x, left_out);
        row[m] = (m & t.need) == t.need ? x & keep : 0;
    }
}

// Any other child: its sets, or none of them, join every set of the parent;
// a counted child's sets join `into` on the way.
WIDE_INLINE void fold_in(std::int32_t* __restrict parent_row, const std::int32_t* __restrict row,
                         std::int32_t* __restrict into, std::uint32_t width, std::int32_t left_out, bool counted) {
    const std::int32_t own = counted ? -1 : 0;
    for (std::uint32_t m = 0; m < width; ++m) {
        std::int32_t x = row[m];
        add(into[m], x & own);
        add(x, left_out);
        parent_row[m] = mult(parent_row[m], x);
    }
}

// A light child that is a leaf needs no row: its row is 1 wherever its colour
// is allowed, so each entry of the parent's is multiplied by 0, 1 or 2, and
// `into` gains the leaf's own set where it is counted.
WIDE_INLINE void fold_in_leaf(std::int32_t* __restrict parent_row, std::int32_t* __restrict into, std::uint32_t width,
                              colour_test t, std::int32_t left_out, bool counted) {
    const std::int32_t one = t.any ? 1 : 0;
    const std::int32_t own = counted ? 1 : 0;
    const std::int32_t stays_out = left_out != 0 ? -1 : 0;
    for (std::uint32_t m = 0; m < width; ++m) {
        const std::int32_t allowed = (m & t.need) == t.need ? one : 0;
        add(into[m], allowed & own);
        // x times (allowed + left_out), which is 0, 1 or 2
        const std::int32_t x = parent_row[m];
        std::int32_t product = x & -allowed;
        add(product, x & stays_out);
        parent_row[m] = product;
    }
}

// into += row, entry by entry.
WIDE_INLINE void add_row(std::int32_t* __restrict into, const std::int32_t* __restrict row, std::uint32_t width) {
    for (std::uint32_t m = 0; m < width; ++m) add(into[m], row[m]);
}

// row *= factors, entry by entry.
WIDE_INLINE void scale_row(std::int32_t* __restrict row, const std::int32_t* __restrict factors, std::uint32_t width) {
    for (std::uint32_t m = 0; m < width; ++m) row[m] = mult(row[m], factors[m]);
}

// table[m] = the product of per_bit[b] over the bits b of m, times `base`,
// for the 2^bits masks: each bit doubles the filled part.
WIDE_INLINE void products_by_mask(std::int32_t* __restrict table, const std::int32_t* per_bit, std::uint32_t bits,
                                  std::int32_t base) {
    table[0] = base;
    for (std::uint32_t b = 0; b < bits; ++b) {
        const std::uint32_t half = std::uint32_t{1} << b;
        const std::int32_t factor = per_bit[b];
        std::int32_t* __restrict upper = table + half;
        for (std::uint32_t m = 0; m < half; ++m) upper[m] = mult(table[m], factor);
    }
}

// table[m] = the sum of per_bit[b] over the bits b of m, plus `base`.
WIDE_INLINE void sums_by_mask(std::int32_t* __restrict table, const std::int32_t* per_bit, std::uint32_t bits,
                              std::int32_t base) {
    table[0] = base;
    for (std::uint32_t b = 0; b < bits; ++b) {
        const std::uint32_t half = std::uint32_t{1} << b;
        const std::int32_t term = per_bit[b];
        std::int32_t* __restrict upper = table + half;
        for (std::uint32_t m = 0; m < half; ++m) {
            std::int32_t x = table[m];
            add(x, term);
            upper[m] = x;
        }
    }
}

}  // namespace colour_cover
