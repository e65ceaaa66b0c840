// The multiplier of multiplicative hashing: 2^64 divided by the golden ratio,
// rounded to odd, so a product's top bits spread consecutive keys evenly.
#pragma once

#include <cstdint>

namespace hash_mix {

inline constexpr std::uint64_t golden = 0x9E3779B97F4A7C15ull;

// The top `bits` bits (1 to 64) of key times `golden`: a slot among 2^bits.
constexpr std::uint64_t top_bits(std::uint64_t key, unsigned bits) { return (key * golden) >> (64 - bits); }

}  // namespace hash_mix
