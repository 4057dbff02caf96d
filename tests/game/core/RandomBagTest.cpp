/*
 * Checks a shuffle and a bag that hands out its items in random cycles, both for their results and
 * for how many draws they take from a seeded generator. The number of draws matters because a
 * generator can be shared, and one draw more or less would shift everything taken from it later.
 * The tests therefore replay a seed or copy a generator's state and compare the next value. A bag
 * shuffles when it is built and again at the first pick after a cycle has run out.
 */
#include "core/RandomBag.h"
#include "core/Collections.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace doorsworth {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Counts how many draws a piece of code takes from a generator, by replaying the same seed.
int DrawsTaken(SeededRandom after, std::int32_t seed) {
    // `after` is a copy, so drawing from it leaves the caller's generator where it was.
    SeededRandom fresh(seed);
    const std::int32_t next = after.Next();
    for (int n = 0; n < 1000; ++n) {
        if (fresh.Next() == next) {
            // After one draw, `next` is the second value of the seed; the loop meets it at n = 1
            // and returns 1.
            return n;
        }
    }
    // No match within 1000 draws, which no expected count can equal.
    return -1;
}

std::vector<int> Values(RandomBag<IntWrapper>& bag, int picks) {
    std::vector<int> values;
    for (int i = 0; i < picks; ++i) {
        values.push_back(bag.PickNext()->value);
    }
    return values;
}

TEST(CollectionsTest, ShuffleWalksFromTheEndWithOneDrawPerItemButOne) {
    // Seed 7 draws Next(0, 2) = 0 first: items 0 and 1 swap.
    SeededRandom probe(7);
    // Stops the test here if the seed doesn't give the draw that the expected swap rests on.
    ASSERT_EQ(probe.Next(0, 2), 0);
    std::vector<int> two{10, 20};
    SeededRandom random(7);
    Collections::Shuffle(two, random);
    EXPECT_THAT(two, ElementsAre(20, 10));
    EXPECT_EQ(DrawsTaken(random, 7), 1);

    // Replaying the algorithm by hand on five items.
    std::vector<int> five{0, 1, 2, 3, 4};
    std::vector<int> expected = five;
    SeededRandom manual(99);
    // Runs for n = 5, 4, 3 and 2, hence four draws. k can be the last open position itself, and
    // the item then stays in place.
    for (int n = 5; n > 1;) {
        const int k = manual.Next(0, n);
        --n;
        std::swap(expected[static_cast<std::size_t>(k)], expected[static_cast<std::size_t>(n)]);
    }
    SeededRandom shuffler(99);
    Collections::Shuffle(five, shuffler);
    EXPECT_EQ(five, expected);
    EXPECT_EQ(DrawsTaken(shuffler, 99), 4);

    std::vector<int> none;
    std::vector<int> single{3};
    SeededRandom idle(5);
    Collections::Shuffle(none, idle);
    Collections::Shuffle(single, idle);
    EXPECT_THAT(single, ElementsAre(3));
    // With fewer than two items there is nothing to swap, and the generator must not move.
    EXPECT_EQ(DrawsTaken(idle, 5), 0);
}

TEST(RandomBagTest, IntBagHandsOutEveryValueOncePerCycle) {
    SeededRandom random(3);
    // The argument is the highest value, not the size: 4 gives the five items 0 to 4.
    auto bag = RandomBag<IntWrapper>::CreateIntBag(4, random);
    EXPECT_EQ(bag.Count(), 5);
    for (int cycle = 0; cycle < 20; ++cycle) {
        std::vector<int> values = Values(bag, 5);
        // Picking doesn't shrink the count, even when the cycle has just been used up.
        EXPECT_EQ(bag.Count(), 5);
        std::sort(values.begin(), values.end());
        EXPECT_THAT(values, ElementsAre(0, 1, 2, 3, 4));
    }
}

TEST(RandomBagTest, ACycleNeverStartsWithTheItemThatEndedTheLastOne) {
    for (std::int32_t seed = 0; seed < 200; ++seed) {
        SeededRandom random(seed);
        auto bag = RandomBag<IntWrapper>::CreateIntBag(2, random);
        // No item has this value, so the first cycle may start with any of them.
        int last = -1;
        for (int cycle = 0; cycle < 10; ++cycle) {
            std::vector<int> values = Values(bag, 3);
            ASSERT_NE(values.front(), last) << "seed " << seed << " cycle " << cycle;
            last = values.back();
        }
    }
}

TEST(RandomBagTest, SmallBags) {
    SeededRandom random(11);
    auto one = RandomBag<IntWrapper>::CreateIntBag(0, random);
    // With a single item the repeat across cycles can't be avoided, and picking must still return.
    EXPECT_THAT(Values(one, 4), ElementsAre(0, 0, 0, 0));

    // Two items alternate, every cycle in the order of the first.
    auto two = RandomBag<IntWrapper>::CreateIntBag(1, random);
    std::vector<int> values = Values(two, 10);
    // A cycle of two may not start with the item just used, which leaves one possible order: 0 1
    // is followed by 0 1 again.
    for (std::size_t i = 2; i < values.size(); ++i) {
        EXPECT_EQ(values[i], values[i - 2]);
        EXPECT_NE(values[i], values[i - 1]);
    }

    SeededRandom untouched(11);
    SeededRandom counted(11);
    auto empty = RandomBag<IntWrapper>::CreateIntBag(-1, counted);
    EXPECT_EQ(empty.Count(), 0);
    // Building an empty bag takes no draw, so both generators still give the same first value.
    EXPECT_EQ(counted.Next(), untouched.Next());
    EXPECT_THROW(empty.PickNext(), std::logic_error);
}

TEST(RandomBagTest, DrawsFromASharedGeneratorFollowTheFixedCount) {
    // Construction shuffles once: n - 1 draws.
    SeededRandom random(21);
    auto bag = RandomBag<IntWrapper>::CreateIntBag(9, random);
    EXPECT_EQ(DrawsTaken(random, 21), 9);

    // A refill draws n - 1, plus n - 2 when the shuffle put the last item in front.
    for (std::int32_t seed = 0; seed < 100; ++seed) {
        SeededRandom shared(seed);
        auto cycled = RandomBag<IntWrapper>::CreateIntBag(5, shared);
        // Uses up exactly the first cycle of six items. The refill waits for the next pick, so the
        // state copied below is the one from just before it.
        Values(cycled, 6);
        const int last = cycled.LastUsedObject()->value;
        SeededRandom before = shared;
        // Replays the refill's first shuffle on a copy to know whether the front was `last`.
        std::vector<std::shared_ptr<IntWrapper>> replay = cycled.Objects();
        Collections::Shuffle(replay, before);
        const bool reshuffled = replay.front()->value == last;

        cycled.PickNext();
        SeededRandom expected(seed);
        // Six items: 5 draws at construction, 5 for the refill, and 4 more if `last` came to the
        // front and the others had to be shuffled again.
        const int draws = 5 + 5 + (reshuffled ? 4 : 0);
        for (int i = 0; i < draws; ++i) {
            expected.Next();
        }
        EXPECT_EQ(shared.Next(), expected.Next()) << "seed " << seed;
    }
}

TEST(RandomBagTest, ItemsAreToldApartByIdentityNotValue) {
    auto shared = std::make_shared<IntWrapper>(1);
    auto twin = std::make_shared<IntWrapper>(1);
    SeededRandom random(8);
    RandomBag<IntWrapper> bag({shared, twin, std::make_shared<IntWrapper>(2)}, random);
    for (int cycle = 0; cycle < 10; ++cycle) {
        // Addresses are compared because `shared` and `twin` hold the same value. The bag keeps
        // the items alive, so the raw pointers stay valid.
        std::vector<const IntWrapper*> picked;
        for (int i = 0; i < 3; ++i) {
            picked.push_back(bag.PickNext().get());
        }
        EXPECT_EQ(std::count(picked.begin(), picked.end(), shared.get()), 1);
        EXPECT_EQ(std::count(picked.begin(), picked.end(), twin.get()), 1);
    }
}

TEST(RandomBagTest, GeneratorsInTheSameStateGiveTheSameSequence) {
    // Two separate generators. With a shared one, the second bag would start from a state the
    // first had already moved on.
    SeededRandom a(1234);
    SeededRandom b(1234);
    auto first = RandomBag<IntWrapper>::CreateIntBag(9, a);
    auto second = RandomBag<IntWrapper>::CreateIntBag(9, b);
    // 45 picks from ten items go through four refills, so the bags have to agree beyond their
    // first shuffle.
    EXPECT_EQ(Values(first, 45), Values(second, 45));

    // A bag with its own generator still hands out every item once per cycle.
    auto own = RandomBag<IntWrapper>::CreateIntBag(3);
    std::vector<int> values = Values(own, 4);
    std::sort(values.begin(), values.end());
    EXPECT_THAT(values, ElementsAreArray({0, 1, 2, 3}));
}

} // namespace
} // namespace doorsworth
