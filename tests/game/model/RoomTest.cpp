/*
 * Checks how a Room derives its look and plate numbers from a seed, its own index and its level.
 * Most tests build a Level first and hand its address to the Room, which takes the floor number
 * and the count of wall colours from it. The expected values come from a second generator on the
 * same seed or from plain arithmetic, so a change in the order of draws shows up here.
 */
#include "model/Room.h"
#include "ModelFixture.h"
#include "core/SeededRandom.h"
#include "model/Level.h"

#include <gtest/gtest.h>

namespace doorsworth {
namespace {

using RoomTest = testing::ModelTest;

// Replays the seed by hand: the parity of the first draw picks the door, the second gives the wall
// colour and the parity of the third orders the plates. An extra or swapped draw in Room would
// change what a seed produces.
TEST_F(RoomTest, CreateDrawsDoorThenWallColourThenPlateOrder) {
    Level level(nullptr, 3, 2, 0, 1);
    for (int seed : {0, 1, 2, 3, 7, 100, -5, 2147483647}) {
        SCOPED_TRACE(seed);
        SeededRandom replay(seed);
        const bool leftValid = replay.Next() % 2 == 0;
        const int wall = replay.Next(0, 8);
        const bool smallerLeft = replay.Next() % 2 == 0;

        Room room(5, &level, seed, 6, 4, 2);
        EXPECT_EQ(room.GetValidDoor(), leftValid ? Door::Left : Door::Right);
        EXPECT_TRUE(room.IsDoorValid(room.GetValidDoor()));
        EXPECT_FALSE(room.IsDoorValid(leftValid ? Door::Right : Door::Left));
        EXPECT_EQ(room.WallColorID(), wall);
        EXPECT_EQ(room.leftPlateNumbers(), smallerLeft ? 311 : 312);
        EXPECT_EQ(room.rightPlateNumbers(), smallerLeft ? 312 : 311);
        EXPECT_EQ(room.WrongDoorID(), 6);
        EXPECT_EQ(room.CenterDecorationID(), 4);
        EXPECT_EQ(room.LayoutID(), 2);
        EXPECT_EQ(room.Level(), &level);
        EXPECT_EQ(room.ID(), 5);
    }
}

// The lower plate is 100 * level + 2 * room + 1 and the other is one more. Level 3, room 5 gives
// 300 + 10 + 1 = 311; level 99, room 149 gives 9900 + 298 + 1 = 10199, so high rooms run past
// their floor's hundred.
TEST_F(RoomTest, PlatesShowTheFloorAndThePosition) {
    struct Case {
        int levelID, roomID, low;
    };
    for (const Case c : {Case{1, 0, 101}, Case{2, 0, 201}, Case{3, 5, 311}, Case{5, 49, 599},
                         Case{99, 149, 10199}}) {
        Level level(nullptr, c.levelID, 2, 0, 1);
        Room room(c.roomID, &level, 17, 0, 0, 0);
        EXPECT_EQ(std::min(room.leftPlateNumbers(), room.rightPlateNumbers()), c.low);
        EXPECT_EQ(std::max(room.leftPlateNumbers(), room.rightPlateNumbers()), c.low + 1);
    }
}

TEST_F(RoomTest, ForceRoomIDRenumbersAndKeepsThePlates) {
    Level level(nullptr, 2, 2, 0, 1);
    Room room(3, &level, 9, 1, 2, 1);
    const int left = room.leftPlateNumbers();
    room.ForceRoomID(40);
    EXPECT_EQ(room.ID(), 40);
    EXPECT_EQ(room.leftPlateNumbers(), left);
}

TEST_F(RoomTest, WallColourFollowsItsLevelsCount) {
    Level one(nullptr, 1, 2, 0, 1, LevelSettings{false, {10, 10, 1, 5}});
    for (int seed = 0; seed < 50; ++seed) {
        EXPECT_EQ(Room(0, &one, seed, 0, 0, 0).WallColorID(), 0);
    }
    Level three(nullptr, 1, 2, 0, 1, LevelSettings{false, {10, 10, 3, 5}});
    bool sawTwo = false;
    // Fifty seeds must reach colour 2 at least once, which catches a range that stops one short of
    // the count.
    for (int seed = 0; seed < 50; ++seed) {
        const int wall = Room(0, &three, seed, 0, 0, 0).WallColorID();
        EXPECT_LT(wall, 3);
        sawTwo = sawTwo || wall == 2;
    }
    EXPECT_TRUE(sawTwo);

    // The published counts reach levels built without settings of their own.
    RoomResourceCounts::Publish({10, 10, 1, 5});
    Level published(nullptr, 1, 2, 0, 1);
    EXPECT_EQ(published.Counts().WallColors, 1);

    // A count below 1 cannot be drawn from and is taken as 1, published or given.
    RoomResourceCounts::Publish({0, -2, 0, 5});
    EXPECT_EQ(RoomResourceCounts::Current().WrongDoors, 1);
    EXPECT_EQ(RoomResourceCounts::Current().CenterDecorations, 1);
    EXPECT_EQ(RoomResourceCounts::Current().WallColors, 1);
    // Settings handed straight to a level do not pass through Publish, so the lower bound of 1 has
    // to hold on this path as well.
    const Level given(nullptr, 1, 2, 0, 1, LevelSettings{false, {0, -2, 0, 5}});
    EXPECT_EQ(given.Counts().WrongDoors, 1);
    EXPECT_EQ(given.Counts().WallColors, 1);
}

} // namespace
} // namespace doorsworth
