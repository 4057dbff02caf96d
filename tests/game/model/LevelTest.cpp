/*
 * Checks how a level builds its rooms from a seed and how door results and restarts move it
 * through them. The tests build a Level, drive it, then compare its rooms, its best room and the
 * events it raised. The game mode and the room resource counts are shared state, so they are set
 * before the level that depends on them. A recorder is created after the level under test, or
 * cleared, so that an exact event list covers just the steps that follow.
 */
#include "model/Level.h"
#include "ModelFixture.h"
#include "core/RandomBag.h"
#include "core/SeededRandom.h"
#include "support/EventRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace doorsworth {
namespace {

using ::testing::ElementsAre;
using testing::EventRecorder;
using testing::Signature;
using LevelTest = testing::ModelTest;

// Starting from room 0, Pass(level, 8) ends in room 8. Callers keep the count below the number of
// rooms on a finite floor, because one more correct door there completes the floor instead of
// moving on.
void Pass(Level& level, int doors) {
    for (int i = 0; i < doors; ++i) {
        level.OnCorrectDoorSelected();
    }
}

TEST_F(LevelTest, FloorFollowsTheFixedDrawOrder) {
    // Published before the level is built, because the bags are sized from these counts: 7 figures
    // and 4 decorations.
    RoomResourceCounts::Publish({7, 4, 8, 5});
    const int seed = 424242;
    Level level(nullptr, 3, 30, 0, seed);

    // A second generator with the same seed repeats the level's draws only while it is used in the
    // same order; one swapped or extra draw would shift the rooms after it.
    SeededRandom replay(seed);
    // The argument is the highest value in the bag, one below the count: 3 for 4 decorations, 6
    // for 7 figures.
    auto decorations = RandomBag<IntWrapper>::CreateIntBag(3, replay);
    auto wrongDoors = RandomBag<IntWrapper>::CreateIntBag(6, replay);
    ASSERT_EQ(level.Rooms().size(), 30u);
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        // The order inside a room matters: its own seed, then the figure, then the decoration.
        const int roomSeed = replay.Next();
        const int w = wrongDoors.PickNext()->value;
        const int c = decorations.PickNext()->value;
        Room expected(i, &level, roomSeed, w, c, 2);
        const Room& room = *level.Rooms()[static_cast<std::size_t>(i)];
        EXPECT_EQ(Signature(room), Signature(expected));
        // Signature keeps only which plate is smaller, so the number itself is compared as well.
        EXPECT_EQ(room.leftPlateNumbers(), expected.leftPlateNumbers());
        EXPECT_EQ(room.LayoutID(), 2);
        EXPECT_EQ(room.ID(), i);
        EXPECT_EQ(room.Level(), &level);
    }
    EXPECT_EQ(level.CurrentRoom(), level.Rooms()[0]);
    EXPECT_EQ(level.NextRoom(), level.Rooms()[1]);
}

TEST_F(LevelTest, FiguresAndDecorationsCycleWithoutRepeats) {
    struct Counts {
        int figures, decorations;
    };
    // Two figures are the tightest case: without repeats they can only alternate.
    for (const Counts k : {Counts{10, 10}, Counts{4, 3}, Counts{2, 7}}) {
        RoomResourceCounts::Publish({k.figures, k.decorations, 8, 5});
        for (int seed : {1, 2, 3, 99}) {
            Level level(nullptr, 5, 50, 0, seed);
            const auto& rooms = level.Rooms();
            // Comparing neighbours also covers the joins, where the last pick of one cycle meets
            // the first of the next.
            for (std::size_t i = 1; i < rooms.size(); ++i) {
                ASSERT_NE(rooms[i]->WrongDoorID(), rooms[i - 1]->WrongDoorID());
                ASSERT_NE(rooms[i]->CenterDecorationID(), rooms[i - 1]->CenterDecorationID());
            }
            // Only whole cycles are checked. With 4 figures, 50 rooms hold 12 cycles, and rooms 48
            // and 49 are left out.
            for (std::size_t start = 0; start + k.figures <= rooms.size(); start += k.figures) {
                std::set<int> cycle;
                for (std::size_t i = start; i < start + k.figures; ++i) {
                    cycle.insert(rooms[i]->WrongDoorID());
                }
                ASSERT_EQ(cycle.size(), static_cast<std::size_t>(k.figures));
            }
            for (std::size_t start = 0; start + k.decorations <= rooms.size();
                 start += k.decorations) {
                std::set<int> cycle;
                for (std::size_t i = start; i < start + k.decorations; ++i) {
                    cycle.insert(rooms[i]->CenterDecorationID());
                }
                ASSERT_EQ(cycle.size(), static_cast<std::size_t>(k.decorations));
            }
        }
    }
}

TEST_F(LevelTest, PassingTheLastRoomCompletesTheFloorWithoutATransition) {
    Level level(nullptr, 1, 10, 0, 5);
    EventRecorder recorder;
    Pass(level, 8);
    EXPECT_EQ(recorder.Events().back(), "OnCurrentRoomTransition(8)");
    Pass(level, 1);
    EXPECT_EQ(recorder.Events().back(), "OnCurrentRoomTransition(9)");
    EXPECT_EQ(level.CurrentRoom(), level.Rooms()[9]);
    EXPECT_EQ(level.NextRoom(), nullptr);
    EXPECT_EQ(level.MaxRoomReached(), 9);

    recorder.Clear();
    level.OnCorrectDoorSelected();
    // The last room raises the completion event alone. The best room becomes 10, one past the last
    // ID, which marks the floor as done, while the current room stays at 9.
    EXPECT_THAT(recorder.Events(), ElementsAre("OnLevelCompleted(1)"));
    EXPECT_EQ(level.MaxRoomReached(), 10);
    EXPECT_EQ(level.CurrentRoom(), level.Rooms()[9]);
    EXPECT_EQ(level.NextRoom(), nullptr);
}

TEST_F(LevelTest, WrongDoorsAndRestartsGoBackToRoomZero) {
    Level level(nullptr, 2, 20, 4, 5);
    EventRecorder recorder;

    // A wrong door in room 0 still raises the transition, and the stored best of 4 survives it.
    level.OnWrongDoorSelected();
    EXPECT_THAT(recorder.Events(), ElementsAre("OnCurrentRoomTransition(0)"));
    EXPECT_EQ(level.MaxRoomReached(), 4);

    Pass(level, 7);
    EXPECT_EQ(level.MaxRoomReached(), 7);
    recorder.Clear();
    level.OnWrongDoorSelected();
    EXPECT_THAT(recorder.Events(), ElementsAre("OnCurrentRoomTransition(0)"));
    EXPECT_EQ(level.CurrentRoom(), level.Rooms()[0]);
    EXPECT_EQ(level.NextRoom(), level.Rooms()[1]);
    EXPECT_EQ(level.MaxRoomReached(), 7);

    // Passing rooms again below the best does not lower it.
    Pass(level, 2);
    EXPECT_EQ(level.MaxRoomReached(), 7);

    recorder.Clear();
    // The flag decides whether a restart is announced; the level goes back to room 0 either way.
    level.RestartLevel(false);
    EXPECT_TRUE(recorder.Events().empty());
    EXPECT_EQ(level.CurrentRoom(), level.Rooms()[0]);
    level.RestartLevel(true);
    EXPECT_THAT(recorder.Events(), ElementsAre("OnCurrentRoomTransition(0)"));
    EXPECT_EQ(level.MaxRoomReached(), 7);
}

TEST_F(LevelTest, EndlessLevelMakesEachRoomOnceAndReplaysItsPath) {
    UseMode(true, false);
    Level endless(nullptr, 1, 10, 3, 77);
    ASSERT_TRUE(endless.IsEndless());
    // An endless level ignores the count of 10 and holds just the current room and the next. Each
    // new room reached adds one, so 30 passes give 32 rooms.
    ASSERT_EQ(endless.Rooms().size(), 2u);
    EXPECT_EQ(endless.MaxRoomReached(), 3);

    EventRecorder recorder;
    Pass(endless, 1);
    EXPECT_THAT(recorder.Events(), ElementsAre("OnCurrentRoomTransition(1)"));
    EXPECT_EQ(endless.Rooms().size(), 3u);
    Pass(endless, 29);
    ASSERT_EQ(endless.Rooms().size(), 32u);
    EXPECT_EQ(endless.CurrentRoom()->ID(), 30);
    EXPECT_EQ(endless.NextRoom()->ID(), 31);
    EXPECT_EQ(endless.MaxRoomReached(), 30);
    for (const auto& room : endless.Rooms()) {
        EXPECT_EQ(room->LayoutID(), Level::GetLayoutID(room->ID()));
    }

    // Copied, so that the replay is compared with the pointers as they were. Equal pointers show
    // that the second run reuses the rooms instead of making new ones.
    const std::vector<Room*> firstRun = endless.Rooms();
    recorder.Clear();
    endless.OnWrongDoorSelected();
    EXPECT_THAT(recorder.Events(), ElementsAre("OnCurrentRoomTransition(0)"));
    Pass(endless, 30);
    EXPECT_EQ(endless.Rooms(), firstRun);
    EXPECT_EQ(endless.MaxRoomReached(), 30);

    // The endless level draws like a floor of the same seed; only the layouts differ.
    GameModeSource::SetCurrent(nullptr);
    Level floor(nullptr, 1, 32, 0, 77);
    for (std::size_t i = 0; i < 32; ++i) {
        EXPECT_EQ(Signature(*endless.Rooms()[i]), Signature(*floor.Rooms()[i]));
    }

    UseMode(false, true);
    EXPECT_TRUE(Level(nullptr, 1, 10, 0, 77).IsEndless());
}

// The layout is the room ID divided by five, wrapped after five layouts: 24 / 5 is 4, while 25 / 5
// is 5 and wraps to 0.
TEST_F(LevelTest, EndlessLayoutsComeInRunsOfFive) {
    struct Case {
        int roomID, layout;
    };
    for (const Case c : {Case{0, 0}, Case{4, 0}, Case{5, 1}, Case{14, 2}, Case{19, 3}, Case{24, 4},
                         Case{25, 0}, Case{49, 4}, Case{50, 0}}) {
        EXPECT_EQ(Level::GetLayoutID(c.roomID), c.layout) << c.roomID;
    }
}

TEST_F(LevelTest, RoomsListLevelRenumbersAndKeepsWhatTheFloorsGave) {
    Level floor1(nullptr, 1, 3, 0, 1);
    Level floor2(nullptr, 2, 2, 0, 2);
    std::vector<Room*> all = floor1.Rooms();
    all.insert(all.end(), floor2.Rooms().begin(), floor2.Rooms().end());
    const int plate = floor2.Rooms()[0]->leftPlateNumbers();

    // The joined level uses the floors' own Room objects, so the floors are declared first and
    // outlive it. Index 3 is the first room of the second floor: its ID changes from 0 to 3, but
    // its level, plates and layout stay.
    Level joined(nullptr, 99, 1, all);
    ASSERT_EQ(joined.Rooms().size(), 5u);
    const Room& room = *joined.Rooms()[3];
    EXPECT_EQ(&room, floor2.Rooms()[0]);
    EXPECT_EQ(room.ID(), 3);
    EXPECT_EQ(room.Level(), &floor2);
    EXPECT_EQ(room.leftPlateNumbers(), plate);
    EXPECT_EQ(room.LayoutID(), 1);
    EXPECT_EQ(joined.MaxRoomReached(), 1);
    EXPECT_EQ(joined.CurrentRoom(), all[0]);
    EXPECT_EQ(joined.NextRoom(), all[1]);
}

TEST_F(LevelTest, DegenerateLevelsStaySafe) {
    // A floor needs a first room; a stored count of 0 still gets one.
    Level tiny(nullptr, 1, 0, 0, 3);
    ASSERT_EQ(tiny.Rooms().size(), 1u);
    EXPECT_EQ(tiny.NextRoom(), nullptr);
    EventRecorder recorder;
    tiny.OnWrongDoorSelected();
    tiny.OnCorrectDoorSelected();
    // The only room is also the last, so a correct door completes the floor at once.
    EXPECT_THAT(recorder.Events(),
                ElementsAre("OnCurrentRoomTransition(0)", "OnLevelCompleted(1)"));

    recorder.Clear();
    // A level given no rooms has no current room and ignores a correct door without raising an
    // event.
    Level empty(nullptr, 4, 0);
    EXPECT_EQ(empty.CurrentRoom(), nullptr);
    empty.OnCorrectDoorSelected();
    EXPECT_TRUE(recorder.Events().empty());
}

} // namespace
} // namespace doorsworth
