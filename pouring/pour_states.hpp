// States of three vessels after a pour, and the tables kept over them: the
// zeroed block and the sparse words both programs use, and on them pourer's
// table of pour counts.
//
// After any pour the source is empty or the destination full, and the third
// vessel keeps its amount. So a state reached by a pour is its untouched
// vessel's amount plus one of `codes_per_amount` codes naming the untouched
// vessel, the vessel at a boundary and which boundary; the third amount
// follows from the total, which every pour keeps (modulo 2^32).
//
//   code = full + 2 * side + 4 * untouched, where the boundary vessel is
//   untouched + 1 (mod 3) for side 0 and untouched + 2 (mod 3) for side 1:
//
//   code  untouched  boundary  boundary is     code  untouched  boundary  boundary is
//     0       0         1        empty           6       1         0        empty
//     1       0         1        full            7       1         0        full
//     2       0         2        empty           8       2         0        empty
//     3       0         2        full            9       2         0        full
//     4       1         2        empty          10       2         1        empty
//     5       1         2        full           11       2         1        full
//
// Amounts are 32-bit unsigned here; pourer passes its signed amounts as their
// bit patterns, which the encoding keeps.
//
// Cost: O(1) per code encoded, decoded or counted (sparse: a few probes, and
//   one shard of 1/32 of a code's counts copied when it grows); dense 4 bytes
//   per code of each amount held, at most `dense_limit` (1 GiB); sparse about
//   11 bytes per count set. Any 32-bit amounts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "hash_mix.hpp"

namespace pouring {

using amounts = std::array<std::uint32_t, 3>;

constexpr std::uint32_t codes_per_amount = 12;
constexpr std::uint32_t codes_per_vessel = 4;  // codes sharing one untouched vessel

// A state after a pour.
struct state {
    std::uint32_t amount;     // the untouched vessel's amount
    std::uint32_t untouched;  // its index, 0 to 2
    std::uint32_t boundary;   // the vessel left empty or full, never `untouched`
    bool full;                // true: the boundary vessel is full, false: empty
};

inline std::uint32_t code_of(const state& t) {
    return (t.full ? 1u : 0u) + 2 * ((t.boundary + 2 - t.untouched) % 3) + 4 * t.untouched;
}

inline state decode(std::uint32_t amount, std::uint32_t code) {
    const std::uint32_t u = code / 4;
    return {amount, u, (u + (code / 2) % 2 + 1) % 3, code % 2 == 1};
}

// The three amounts of a state, for capacities n and total sum.
inline amounts amounts_of(const state& t, const amounts& n, std::uint32_t sum) {
    amounts v{};
    v[t.untouched] = t.amount;
    v[t.boundary] = t.full ? n[t.boundary] : 0;
    v[3 - t.untouched - t.boundary] = sum - t.amount - v[t.boundary];
    return v;
}

// The lowest code that describes v, so that each triple has one place, or
// nothing when no vessel is empty or full (no pour leaves such a triple).
inline std::optional<state> lowest_state(const amounts& v, const amounts& n) {
    for (std::uint32_t code = 0; code < codes_per_amount; ++code) {
        const state t = decode(v[code / 4], code);
        if (v[t.boundary] == (t.full ? n[t.boundary] : 0)) return t;
    }
    return std::nullopt;
}

// A least pour count as stored: bitwise inverted, so that zeroed memory reads
// as unvisited. Callers only see counts; unvisited reads as `unvisited`.
constexpr std::uint32_t unvisited = UINT32_MAX;

class stored_count {
public:
    bool visited() const { return bits_ != 0; }
    std::uint32_t get() const { return ~bits_; }
    void set(std::uint32_t count) { bits_ = ~count; }

private:
    std::uint32_t bits_ = 0;
};

// `size` zeroed elements, or none when the block cannot be had. calloc hands
// out large blocks as untouched zero pages, so parts never written cost no
// memory.
template <class T>
class zeroed_block {
public:
    explicit zeroed_block(std::uint64_t size)
        : data_(size == 0 || size > SIZE_MAX / sizeof(T) ? nullptr
                                                         : static_cast<T*>(std::calloc(size, sizeof(T)))) {}
    bool empty() const { return !data_; }
    T& operator[](std::uint64_t i) { return data_.get()[i]; }

private:
    struct free_block {
        void operator()(T* p) const { std::free(p); }
    };
    std::unique_ptr<T[], free_block> data_;
};

// Counts of the codes of the amounts 0 to some bound, in one zeroed block:
// per untouched vessel, a row of its four codes per amount. Amounts past a
// vessel's capacity, which no valid search reaches, stay untouched pages.
class dense_counts {
public:
    // Empty when the block cannot be had.
    explicit dense_counts(std::uint64_t amounts_held)
        : block_(amounts_held * codes_per_amount), rows_(block_.empty() ? 0 : amounts_held) {}
    bool holds(std::uint32_t amount) const { return amount < rows_; }
    stored_count& at(std::uint32_t amount, std::uint32_t code) {
        const std::uint64_t row = code / codes_per_vessel * rows_ + amount;
        return block_[row * codes_per_vessel + code % codes_per_vessel];
    }

private:
    zeroed_block<stored_count> block_;
    std::uint64_t rows_;
};

// Non-zero 32-bit words keyed by (group, key); a word never set reads 0. Per
// group, `shards_per_group` open-addressing tables, each slot holding its key
// and its word (8 bytes, free while the word is 0). A shard grows by a quarter
// when it is 85% full, so the tables stay at least 68% full, and only one
// shard is ever copied at a time; the shards start at staggered sizes, so they
// grow at different times and the whole stays about 76% full.
class sparse_words {
public:
    explicit sparse_words(std::uint32_t groups) : shards_(std::size_t{groups} * shards_per_group) {}

    std::uint32_t get(std::uint32_t group, std::uint32_t key) const {
        const shard& s = shards_[shard_of(group, key)];
        if (s.slots.empty()) return 0;
        return s.slots[find(s, key)].word;
    }
    // word is not 0.
    void set(std::uint32_t group, std::uint32_t key, std::uint32_t word) {
        const std::size_t k = shard_of(group, key);
        shard& s = shards_[k];
        if (max_load_den * (s.used + 1) > max_load_num * s.slots.size()) grow(s, k);
        slot& e = s.slots[find(s, key)];
        if (e.word == 0) ++s.used;
        e.key = key;
        e.word = word;
    }

private:
    struct slot {
        std::uint32_t key;
        std::uint32_t word;
    };
    struct shard {
        std::vector<slot> slots;
        std::size_t used = 0;
    };
    static constexpr std::uint32_t shard_bits = 5;
    static constexpr std::uint32_t shards_per_group = 1u << shard_bits;
    static constexpr std::size_t max_load_num = 17, max_load_den = 20;  // 85 %
    static constexpr std::size_t growth_parts = 4;  // a shard grows by 1 / growth_parts
    static constexpr std::size_t first_size = 64;

    // One multiplicative hash: its top bits pick the shard, the next 32 the slot.
    static std::uint64_t mix(std::uint32_t key) { return key * hash_mix::golden; }

    static std::size_t shard_of(std::uint32_t group, std::uint32_t key) {
        return group * shards_per_group + static_cast<std::size_t>(mix(key) >> (64 - shard_bits));
    }
    // The slot holding key, or the free slot where it would go.
    static std::size_t find(const shard& s, std::uint32_t key) {
        const std::size_t size = s.slots.size();
        const std::uint64_t next_bits = (mix(key) << shard_bits) >> 32;
        std::size_t i = static_cast<std::size_t>((next_bits * size) >> 32);
        while (s.slots[i].word != 0 && s.slots[i].key != key) i = i + 1 == size ? 0 : i + 1;
        return i;
    }
    static void grow(shard& s, std::size_t k) {
        shard g;
        // Starting sizes 64 to 79 spread the shards' growth over a whole step.
        const std::size_t size = s.slots.empty() ? first_size + k % (first_size / growth_parts)
                                                 : s.slots.size() + s.slots.size() / growth_parts;
        g.slots.assign(size, slot{0, 0});
        for (const slot& e : s.slots)
            if (e.word != 0) g.slots[find(g, e.key)] = e;
        g.used = s.used;
        s = std::move(g);
    }

    std::vector<shard> shards_;
};

// Counts of only the visited codes, keyed by code and amount, stored inverted
// as `stored_count` stores them, so a count never set reads `unvisited`.
class sparse_counts {
public:
    std::uint32_t get(std::uint32_t amount, std::uint32_t code) const { return ~words_.get(code, amount); }
    void set(std::uint32_t amount, std::uint32_t code, std::uint32_t count) { words_.set(code, amount, ~count); }

private:
    sparse_words words_{codes_per_amount};
};

// Least pour counts of the codes of the amounts 0 to amounts_held - 1: dense
// while the block stays within `dense_limit` bytes (and can be had), else
// sparse.
class count_table {
public:
    static constexpr std::uint64_t dense_limit = std::uint64_t{1} << 30;

    explicit count_table(std::uint64_t amounts_held)
        : dense_(amounts_held * codes_per_amount * sizeof(stored_count) <= dense_limit ? amounts_held : 0) {}

    // The least count found for a code, or `unvisited`.
    std::uint32_t get(std::uint32_t amount, std::uint32_t code) {
        return dense_.holds(amount) ? dense_.at(amount, code).get() : sparse_.get(amount, code);
    }
    bool visited(std::uint32_t amount, std::uint32_t code) { return get(amount, code) != unvisited; }
    void set(std::uint32_t amount, std::uint32_t code, std::uint32_t count) {
        if (dense_.holds(amount))
            dense_.at(amount, code).set(count);
        else
            sparse_.set(amount, code, count);
    }

private:
    dense_counts dense_;
    sparse_counts sparse_;
};

}  // namespace pouring
