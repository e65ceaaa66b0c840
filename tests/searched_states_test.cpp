// areamax-alt's table of searched states, in process: a state is its open set
// and its path end, and two sets alike in their low word but not their high
// one (points past 65) are two states. The branch and bound rarely meets such
// a pair twice, so no instance shows a table that mixes them up; here one
// state is kept and every set that differs from it only above bit 64 is
// asked for, enough of them that some share its bucket.
#include "../polygon_order/searched_states.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using polygon::point_set;

// Sets that differ only in their high word: 2^21 of them, against 2^20
// slots, so that a few land in the kept state's bucket.
constexpr std::uint64_t high_words = std::uint64_t{1} << 21;

TEST(searched_states, a_state_is_its_open_set_and_its_end) {
    polygon::searched_states memo(100);
    const point_set low = (point_set{1} << 3) | (point_set{1} << 40);
    const point_set kept = low | (point_set{1} << 90);
    memo.keep(kept, 5, 100);
    EXPECT_TRUE(memo.covers(kept, 5, 100));
    EXPECT_TRUE(memo.covers(kept, 5, 99));
    EXPECT_FALSE(memo.covers(kept, 5, 101));  // a larger prefix is searched again
    EXPECT_FALSE(memo.covers(kept, 6, 0));    // another end
    std::uint64_t mixed_up = 0;
    for (std::uint64_t high = 1; high <= high_words; ++high) {
        const point_set other = low | (point_set{high} << 64);
        if (other != kept && memo.covers(other, 5, 0)) ++mixed_up;
    }
    EXPECT_EQ(mixed_up, 0u);
    memo.clear();
    EXPECT_FALSE(memo.covers(kept, 5, 0));  // forgotten at once
}

// Up to 65 points the open set is one word and there is no high word to
// compare: every set of that size is still told apart.
TEST(searched_states, sets_of_one_word_apart) {
    polygon::searched_states memo(65);
    memo.keep(point_set{0b1011}, 2, 7);
    EXPECT_TRUE(memo.covers(point_set{0b1011}, 2, 7));
    EXPECT_FALSE(memo.covers(point_set{0b1010}, 2, 0));
    EXPECT_FALSE(memo.covers(point_set{0b1011}, 3, 0));
}

}  // namespace
