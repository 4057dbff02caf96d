/*
 * Pins the exact numbers SeededRandom produces and checks the range rules of both generators. The
 * seeded tests build on each other: the plain draws are fixed first, and the ranged results are
 * then those same draws scaled to the range. SeededRandom keeps its state in the object, so two
 * objects with one seed can be compared step by step. UnseededRandom is used through static calls
 * on one shared state, so its test must call InitState before each sequence it wants to repeat.
 */
#include "core/SeededRandom.h"
#include "core/UnseededRandom.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace doorsworth {
namespace {

using ::testing::ElementsAreArray;

// The generator is taken by value, so the draws advance a copy and not the caller's object.
std::vector<std::int32_t> Draw(SeededRandom random, int count) {
    std::vector<std::int32_t> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(random.Next());
    }
    return values;
}

struct GoldenCase {
    std::int32_t seed;
    std::vector<std::int32_t> first;
};

// These numbers decide every stored profile's mansion. If this test fails, the generator has
// changed and every player's floors with it: restore the generator, do not update the numbers.
TEST(SeededRandomTest, FirstOutputsNeverChange) {
    const std::vector<GoldenCase> cases = {
        {0,
         {1976681210, 551155468, 2145952487, 324791282, 261666074, 1334032169, 1682463122,
          1484985026}},
        {1,
         {787814235, 446536433, 2047446447, 542114668, 1948695961, 780511039, 1618872875,
          1295684380}},
        {7,
         {97063326, 1966305870, 1456410207, 1846054984, 1333457048, 1754351553, 1237331393,
          159880504}},
        // A negative seed runs the sequence of its magnitude.
        {-7,
         {97063326, 1966305870, 1456410207, 1846054984, 1333457048, 1754351553, 1237331393,
          159880504}},
        {std::numeric_limits<std::int32_t>::max(),
         {1308314890, 1716466716, 1788652530, 1483809874, 332585684, 2070601469, 1871518246,
          585112461}},
        {std::numeric_limits<std::int32_t>::min(),
         {349698218, 1821085751, 1887158570, 1266486488, 793039444, 476638952, 1935108493,
          774413107}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        EXPECT_THAT(Draw(SeededRandom(c.seed), 8), ElementsAreArray(c.first));
    }
}

TEST(SeededRandomTest, RangesScaleOneDrawExactly) {
    SeededRandom seven(7);
    std::vector<std::int32_t> small;
    for (int i = 0; i < 12; ++i) {
        small.push_back(seven.Next(0, 7));
    }
    // Seed 7 first draws 97063326, about 0.045 of the full range; times 7 that is 0.32, cut to 0.
    // The second draw, 1966305870, is about 0.916, which gives 6.4 and so 6.
    EXPECT_THAT(small, ElementsAreArray({0, 6, 4, 6, 4, 5, 4, 0, 6, 6, 4, 0}));

    SeededRandom one(1);
    std::vector<std::int32_t> negative;
    for (int i = 0; i < 10; ++i) {
        negative.push_back(one.Next(-5, 5));
    }
    // The cut happens before min is added. Seed 1 first draws about 0.367 of the range; times 10
    // that is 3.67, cut to 3, and -5 + 3 = -2.
    EXPECT_THAT(negative, ElementsAreArray({-2, -3, 4, -3, 4, -2, 2, 1, 3, -2}));

    // The widest range must not overflow.
    SeededRandom zero(0);
    const auto lo = std::numeric_limits<std::int32_t>::min();
    const auto hi = std::numeric_limits<std::int32_t>::max();
    std::vector<std::int32_t> wide;
    for (int i = 0; i < 4; ++i) {
        wide.push_back(zero.Next(lo, hi));
    }
    // The width is 4294967295, which does not fit in 32 signed bits. The first draw of seed 0,
    // 1976681210, scales to 3953362420, and adding min gives 1805878772.
    EXPECT_THAT(wide, ElementsAreArray({1805878772, -1045172712, 2144421326, -1497901084}));
}

TEST(SeededRandomTest, OutputsStayInsideTheirRanges) {
    SeededRandom random(12345);
    for (int i = 0; i < 100000; ++i) {
        const std::int32_t value = random.Next();
        ASSERT_GE(value, 0);
        ASSERT_LT(value, SeededRandom::MODULUS);
        const std::int32_t ranged = random.Next(-3, 4);
        ASSERT_GE(ranged, -3);
        ASSERT_LT(ranged, 4);
    }
}

TEST(SeededRandomTest, AnEmptyRangeGivesMinAndStillUsesADraw) {
    SeededRandom a(7);
    SeededRandom b(7);
    EXPECT_EQ(a.Next(5, 5), 5);
    // A max below min is treated like an empty range and gives min as well.
    EXPECT_EQ(a.Next(5, 2), 5);
    b.Next();
    b.Next();
    // Both calls on `a` had nothing to choose from, yet its third draw must equal the third of
    // `b`. Skipping the draw for an empty range would shift all later results.
    EXPECT_EQ(a.Next(), b.Next());
}

TEST(UnseededRandomTest, RangesHoldAndTheSameStateRepeats) {
    UnseededRandom::InitState(42);
    std::vector<std::int32_t> first;
    for (int i = 0; i < 1000; ++i) {
        const std::int32_t n = UnseededRandom::Range(10, 20);
        ASSERT_GE(n, 10);
        ASSERT_LT(n, 20);
        const float f = UnseededRandom::Range(45.0f, 180.0f);
        ASSERT_GE(f, 45.0f);
        // The float range may return its upper end, unlike the integer range above.
        ASSERT_LE(f, 180.0f);
        first.push_back(n);
    }
    UnseededRandom::InitState(42);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(UnseededRandom::Range(10, 20), first[static_cast<std::size_t>(i)]);
        // The result is dropped on purpose. The call keeps the same order of calls as the first
        // loop, so the integers line up with `first`.
        UnseededRandom::Range(45.0f, 180.0f);
    }
}

} // namespace
} // namespace doorsworth
