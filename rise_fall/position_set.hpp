// A set of the integers 0..size-1 as a tree of 64-bit words: bit b of word w
// on level 0 says whether 64w + b is in the set, and on each level above, bit
// b of word w says whether word 64w + b of the level below is non-zero. Every
// operation touches one word per level, about log64(size) words, where an
// ordered set of nodes would descend log2 of the count through scattered memory.
// Cost: O(log64 size) per operation; size / 63 bytes or so.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rise_fall {

class position_set {
public:
    static constexpr std::int64_t none = -1;

    explicit position_set(std::size_t size) {
        do {
            size = (size + 63) / 64;
            levels_.emplace_back(size, 0);
        } while (size > 1);
    }

    bool contains(std::uint32_t i) const { return (levels_[0][i >> 6] >> (i & 63) & 1) != 0; }

    void insert(std::uint32_t i) {
        for (auto& level : levels_) {
            const bool was_empty = level[i >> 6] == 0;
            level[i >> 6] |= std::uint64_t{1} << (i & 63);
            if (!was_empty) return;  // the levels above know this word already
            i >>= 6;
        }
    }

    void erase(std::uint32_t i) {
        for (auto& level : levels_) {
            level[i >> 6] &= ~(std::uint64_t{1} << (i & 63));
            if (level[i >> 6] != 0) return;  // the word stays non-zero above
            i >>= 6;
        }
    }

    // The greatest member not above i, or none.
    std::int64_t prev(std::int64_t i) const {
        std::size_t k = 0;
        for (;; ++k, i = (i >> 6) - 1) {
            if (k == levels_.size() || i < 0) return none;
            const std::uint64_t word = levels_[k][static_cast<std::size_t>(i >> 6)] & (~std::uint64_t{0} >> (63 - (i & 63)));
            if (word != 0) {
                i = (i & ~std::int64_t{63}) + 63 - __builtin_clzll(word);
                break;
            }
        }
        while (k-- > 0) i = i * 64 + 63 - __builtin_clzll(levels_[k][static_cast<std::size_t>(i)]);
        return i;
    }

    // The smallest member not below i, or none.
    std::int64_t next(std::int64_t i) const {
        std::size_t k = 0;
        for (;; ++k, i = (i >> 6) + 1) {
            if (k == levels_.size() || static_cast<std::size_t>(i >> 6) >= levels_[k].size()) return none;
            const std::uint64_t word = levels_[k][static_cast<std::size_t>(i >> 6)] & (~std::uint64_t{0} << (i & 63));
            if (word != 0) {
                i = (i & ~std::int64_t{63}) + __builtin_ctzll(word);
                break;
            }
        }
        while (k-- > 0) i = i * 64 + __builtin_ctzll(levels_[k][static_cast<std::size_t>(i)]);
        return i;
    }

    // The greatest member, or none.
    std::int64_t last() const { return levels_.back()[0] == 0 ? none : prev(static_cast<std::int64_t>(levels_[0].size()) * 64 - 1); }

private:
    std::vector<std::vector<std::uint64_t>> levels_;  // levels_[0] holds the members themselves
};

}  // namespace rise_fall
