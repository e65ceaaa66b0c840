// The 128-bit integers of g++ and clang, named once: products of two 64-bit
// values that must not wrap, and the high half such a product gives. The
// names carry `__extension__`, so a pedantic build warns nowhere they are used.
// Cost: one widening multiply per product on x86-64.
#pragma once

#include <cstdint>

namespace int128 {

__extension__ typedef __int128 i128;
__extension__ typedef unsigned __int128 u128;

// The high 64 bits of the 128-bit product a * b.
constexpr std::uint64_t high_half(std::uint64_t a, std::uint64_t b) {
    return static_cast<std::uint64_t>((static_cast<u128>(a) * b) >> 64);
}

}  // namespace int128
