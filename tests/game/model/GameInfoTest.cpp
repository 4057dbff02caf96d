#include "model/GameInfo.h"

#include <gtest/gtest.h>

namespace doorsworth {
namespace {

struct ProgressCase {
    int maxLevel, maxRoom, current;
    // SaveProgress(saveLevel, saveRoom), or Progress() when saveLevel is -1.
    int saveLevel, saveRoom;
    int expectedCurrent, expectedMaxLevel, expectedMaxRoom;
};

TEST(GameInfoTest, SaveProgressAndProgress) {
    const ProgressCase cases[] = {
        // Replaying an earlier floor leaves the furthest level and room alone.
        {4, 12, 4, 2, 7, 2, 4, 12},
        // On the furthest floor the room is taken, lower or higher.
        {4, 12, 4, 4, 7, 4, 4, 7},
        {4, 3, 4, 4, 9, 4, 4, 9},
        // A further floor moves both on.
        {2, 15, 2, 3, 1, 3, 3, 1},
        // Progress: tutorial to floor 1, floor k to k + 1, floor 5 and 99 to 99.
        {0, 0, 0, -1, 0, 1, 1, 0},
        {3, 30, 3, -1, 0, 4, 4, 0},
        {5, 50, 5, -1, 0, 99, 99, 0},
        {99, 80, 99, -1, 0, 99, 99, 0},
        // Beating an earlier floor's boss again keeps the furthest progress.
        {5, 20, 2, -1, 0, 3, 5, 20},
    };
    for (const auto& c : cases) {
        GameInfo info(1, {10, 20, 30, 40, 50}, c.maxLevel, c.maxRoom, c.current);
        if (c.saveLevel < 0) {
            info.Progress();
        } else {
            info.SaveProgress(c.saveLevel, c.saveRoom);
        }
        EXPECT_EQ(info.CurrentLevelId, c.expectedCurrent);
        EXPECT_EQ(info.MaxLevelId, c.expectedMaxLevel);
        EXPECT_EQ(info.MaxRoomReached, c.expectedMaxRoom);
    }
}

TEST(GameInfoTest, ForceLevelAndSuperLevel) {
    GameInfo info(9, {10, 20}, 2, 5, 2);
    EXPECT_EQ(info.ChallengeModeAllottedTime, 0);
    EXPECT_FALSE(info.IsSuperLevel());
    info.ForceLevel(99);
    EXPECT_TRUE(info.IsSuperLevel());
    EXPECT_EQ(info.MaxLevelId, 2);
    EXPECT_EQ(info.MaxRoomReached, 5);
}

} // namespace
} // namespace doorsworth
