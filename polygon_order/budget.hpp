// The one memory budget of `areamax`: everything its searches allocate as they
// grow (pocket lists, the sums over sets, the tables over positions, the
// crossing table, the stacks) is taken from it while being built, and what
// does not fit is done with less. Cost: none; limit: `memory_budget` bytes
// beside the points read.
#pragma once

#include <cstdint>

namespace polygon {

// Set aside at the start for what grows only with the point count: the
// crossing table (at most 64^4 / 8 bytes), the paths and the search stacks,
// and one side's growth cut (at most 16 MiB, pocket_filter.hpp).
constexpr std::uint64_t fixed_reserve = std::uint64_t{64} << 20;

constexpr std::uint64_t memory_budget = std::uint64_t{2} << 30;

#ifdef AREAMAX_IN_SMALL_MEMORY
// For the tests: pocket lists of small instances soon pass this, so that
// pockets are built as the search meets their sides.
constexpr std::uint64_t list_budget = std::uint64_t{16} << 10;
#else
constexpr std::uint64_t list_budget = memory_budget;  // no share of its own
#endif

struct memory_account {
    std::uint64_t left = memory_budget - fixed_reserve;
    std::uint64_t lists_left = list_budget;  // of that, for pocket lists

    // Whether `bytes` more fit; if so they are counted.
    bool take(std::uint64_t bytes) {
        if (bytes > left) return false;
        left -= bytes;
        return true;
    }
    void give(std::uint64_t bytes) { left += bytes; }
    bool take_list(std::uint64_t bytes) {
        if (bytes > lists_left || !take(bytes)) return false;
        lists_left -= bytes;
        return true;
    }
    void give_list(std::uint64_t bytes) { give(bytes), lists_left += bytes; }
};

}  // namespace polygon
