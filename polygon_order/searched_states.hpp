// The branch and bound's table of searched states: (unvisited set, path end)
// and the largest prefix sum searched from there, so that a later arrival
// with no larger prefix is cut.
// Cost: O(1) per lookup; at most 2^20 slots of 24 bytes, 8 more each past 65
// points (32 MiB), of which only the pages written are touched; for sets of
// up to 128 open points, none past that.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>

#include "hash_mix.hpp"
#include "int128.hpp"

namespace polygon {

// Sets of unvisited points, point p as bit p - 1: up to 128 points.
using point_set = int128::u128;
constexpr std::uint32_t set_points = 129;

// States already searched: (unvisited set, path end) -> the largest prefix sum
// searched from there, so a later arrival with no larger prefix is cut. Two
// slots per bucket; a new state replaces the one of the two with fewer points
// open (the smaller search saved). Sized by the states the instance can reach,
// (n - 1) 2^(n - 2) pairs, and by the states a search of at most `nodes` nodes
// keeps (one per node), up to slot_bits_most. Only for sets of up to 129
// points (point 0 is never open).
class searched_states {
public:
    // 2^20 slots of 24 bytes, and 8 more each past 65 points: at most 32 MiB,
    // half the memory goal.
    static constexpr std::uint32_t slot_bits_most = 20;
    // A bucket holds two slots.
    static constexpr std::uint32_t slot_bits_least = 1;
    // Up to this many points an open set fits in the slot's one word.
    static constexpr std::uint32_t one_word_points = 65;

    explicit searched_states(std::uint32_t n, std::uint64_t nodes = std::numeric_limits<std::uint64_t>::max()) {
        if (n > set_points || n < 3) return;
        // log2 of the reachable states, rounded up: (n - 1) 2^(n - 2) < 2^(n - 2 + bits of n - 1).
        const std::uint32_t reach = n - 2 + static_cast<std::uint32_t>(std::bit_width(n - 1));
        // log2 of the states kept, rounded up, and one more for room.
        const auto kept = static_cast<std::uint32_t>(std::bit_width(std::min<std::uint64_t>(nodes, std::uint64_t{1} << slot_bits_most)));
        bits_ = std::clamp(std::min(reach, kept + 1), slot_bits_least, slot_bits_most);
        const std::size_t size = std::size_t{1} << bits_;
        slots_.reset(static_cast<slot*>(std::calloc(size, sizeof(slot))));
        if (n > one_word_points) high_.reset(static_cast<std::uint64_t*>(std::calloc(size, sizeof(std::uint64_t))));
        if (slots_ && (n <= one_word_points || high_)) size_ = size;
    }
    // Forgets every entry at once: entries of an older round no longer match.
    void clear() { ++round_; }
    bool covers(point_set open, std::uint32_t end, std::int64_t prefix) const {
        if (size_ == 0) return false;
        const std::size_t b = bucket(open, end);
        for (std::size_t i = b; i < b + 2; ++i)
            if (holds(i, open, end)) return prefix <= slots_[i].prefix;
        return false;
    }
    void keep(point_set open, std::uint32_t end, std::int64_t prefix) {
        if (size_ == 0) return;
        const std::size_t b = bucket(open, end);
        for (std::size_t i = b; i < b + 2; ++i)
            if (holds(i, open, end)) {
                slots_[i].prefix = std::max(slots_[i].prefix, prefix);
                return;
            }
        auto worth = [&](std::size_t i) { return slots_[i].round != round_ ? -1 : points_in(i); };
        const std::size_t i = worth(b + 1) < worth(b) ? b + 1 : b;
        slots_[i] = {static_cast<std::uint64_t>(open), prefix, end, round_};
        if (high_) high_[i] = static_cast<std::uint64_t>(open >> 64);
    }

private:
    struct slot {
        std::uint64_t open = 0;  // the low word of the open set
        std::int64_t prefix = 0;
        std::uint32_t end = 0;
        std::uint32_t round = 0;  // 0: never written
    };
    // Zeroed by calloc: a large block comes as untouched zero pages, so a
    // search that keeps few states pays for the pages it writes alone.
    struct freed {
        void operator()(void* p) const { std::free(p); }
    };
    std::unique_ptr<slot[], freed> slots_;
    std::unique_ptr<std::uint64_t[], freed> high_;  // the high word of each slot's open set, past 65 points
    std::size_t size_ = 0;                          // slots, 0 where there is no table
    std::uint32_t bits_ = 0;
    std::uint32_t round_ = 0;
    int points_in(std::size_t i) const {
        return std::popcount(slots_[i].open) + (high_ ? std::popcount(high_[i]) : 0);
    }
    bool holds(std::size_t i, point_set open, std::uint32_t end) const {
        const slot& e = slots_[i];
        return e.round == round_ && e.open == static_cast<std::uint64_t>(open) && e.end == end &&
               (!high_ || high_[i] == static_cast<std::uint64_t>(open >> 64));
    }
    // The first of the bucket's two slots.
    std::size_t bucket(point_set open, std::uint32_t end) const {
        const auto low = static_cast<std::uint64_t>(open), high = static_cast<std::uint64_t>(open >> 64);
        const std::uint64_t key = low ^ ((high + end) * hash_mix::golden);
        return static_cast<std::size_t>(hash_mix::top_bits(key, bits_)) & ~std::size_t{1};
    }
};

}  // namespace polygon
