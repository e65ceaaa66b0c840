// Seeded randomness for the tests and the benchmark instances: splitmix64,
// with its own ranges and shuffle, so a seed gives the same numbers with any
// standard library (the library's distributions and std::shuffle do not).
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "hash_mix.hpp"
#include "int128.hpp"

namespace seeded {

struct rng {
    using result_type = std::uint64_t;
    std::uint64_t state;

    explicit rng(std::uint64_t seed) : state(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state += hash_mix::golden);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in 0..n-1 (0 when n is 0), by the high half of a 128-bit product.
    std::uint64_t below(std::uint64_t n) {
        return n == 0 ? 0 : int128::high_half(next(), n);
    }
    // Uniform in lo..hi, both included.
    std::int64_t range(std::int64_t lo, std::int64_t hi) {
        const std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo);
        const std::uint64_t off = span == ~std::uint64_t{0} ? next() : below(span + 1);
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) + off);
    }
    template <class T>
    void shuffle(std::vector<T>& v) {
        for (std::size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[below(i)]);
    }

    // A uniform random bit generator, for code that wants one.
    static constexpr std::uint64_t min() { return 0; }
    static constexpr std::uint64_t max() { return ~std::uint64_t{0}; }
    std::uint64_t operator()() { return next(); }
};

}  // namespace seeded
