/*
 * Checks the bounds of random draws: two chosen seeds force the extreme first draws, and a long
 * run from a third looks for values out of range.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/scene/Random.h"

namespace {
using engine::RandomGenerator;

// Seeds whose first draw is the highest and the lowest of all.
constexpr std::uint64_t TopFirst = 3747935;
constexpr std::uint64_t BottomFirst = 5618432;

TEST(Random, ADecimalRangeHoldsBothBoundsAndAWholeRangeOnlyItsLower) {
    EXPECT_EQ(RandomGenerator(TopFirst).Range(0, 1), 1);
    EXPECT_EQ(RandomGenerator(TopFirst).Range(2, 5), 5);
    EXPECT_EQ(RandomGenerator(BottomFirst).Range(2, 5), 2);
    EXPECT_EQ(RandomGenerator(TopFirst).Range(-0.25f, -0.5f), -0.5f) << "the bounds may come in either order";
    EXPECT_LT(RandomGenerator(TopFirst).Value(), 1);

    RandomGenerator random(7);
    std::set<int> wholes;
    for (int i = 0; i < 10000; ++i) {
        const float drawn = random.Range(-0.3f, 0.7f);
        ASSERT_GE(drawn, -0.3f);
        ASSERT_LE(drawn, 0.7f);
        wholes.insert(random.RangeInt(2, 5));
    }
    // Comparing whole sets proves two things at once: 5 never came up, and 2, 3 and 4 each did.
    EXPECT_EQ(wholes, std::set({2, 3, 4}));
}

}  // namespace
