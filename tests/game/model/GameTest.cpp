/*
 * Tests how a Game is assembled from a GameInfo: the seed provides one draw per floor, the list
 * sets the room counts, and the saved progress sets what is already reached. Expected floors are
 * built separately from the same seed and compared through Signature, so a change in the order of
 * draws shows up.
 */
#include "model/Game.h"
#include "ModelFixture.h"
#include "core/SeededRandom.h"
#include "support/EventRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace doorsworth {
namespace {

using ::testing::ElementsAre;
using testing::EventRecorder;
using testing::Signature;
using GameTest = testing::ModelTest;

// Five floors of 10 to 50 rooms, 150 together.
GameInfo Campaign(int seed, int maxLevel, int maxRoom, int current) {
    return GameInfo(seed, {10, 20, 30, 40, 50}, maxLevel, maxRoom, current);
}

TEST_F(GameTest, EveryFloorIsBuiltFromItsOwnDrawOfTheGameSeed) {
    Game game(Campaign(31337, 1, 0, 1));
    ASSERT_EQ(game.Floors().size(), 5u);
    SeededRandom seeds(31337);
    for (int id = 1; id <= 5; ++id) {
        const Level& floor = *game.Floors()[static_cast<std::size_t>(id - 1)];
        // Draws must be taken in floor order: floor 3 uses the third one and has 30 rooms. This
        // level belongs to no game, so equal signatures show that the owner does not shape the
        // rooms.
        Level alone(nullptr, id, 10 * id, 0, seeds.Next());
        EXPECT_EQ(floor.ID(), id);
        EXPECT_EQ(floor.Game(), &game);
        EXPECT_EQ(floor.Rooms().size(), static_cast<std::size_t>(10 * id));
        EXPECT_EQ(Signature(floor), Signature(alone));
        EXPECT_EQ(floor.Rooms()[0]->LayoutID(), id - 1);
    }

    Game again(Campaign(31337, 4, 2, 3));
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(Signature(*again.Floors()[i]), Signature(*game.Floors()[i]));
    }
}

TEST_F(GameTest, FloorsStartFromTheProgressOfTheInfo) {
    Game game(Campaign(5, 3, 12, 2));
    std::vector<int> reached;
    for (const auto& floor : game.Floors()) {
        reached.push_back(floor->MaxRoomReached());
    }
    // Floors before the furthest one, 3, count as finished with 10 and 20 rooms, floor 3 takes the
    // saved 12, and later ones start at 0.
    EXPECT_THAT(reached, ElementsAre(10, 20, 12, 0, 0));
    EXPECT_EQ(game.CurrentLevel(), game.Floors()[1].get());
    EXPECT_FALSE(game.GameWasPaused);
}

TEST_F(GameTest, SuperLevelJoinsTheFloorsRooms) {
    Game game(Campaign(5, 99, 40, 99));
    Level& super = *game.CurrentLevel();
    EXPECT_EQ(super.ID(), 99);
    EXPECT_EQ(super.Game(), &game);
    ASSERT_EQ(super.Rooms().size(), 150u);
    EXPECT_EQ(super.MaxRoomReached(), 40);

    const Room& room10 = *super.Rooms()[10];
    // Floor 1 fills positions 0 to 9, so position 10 is the first room of floor 2. It is the same
    // object, not a copy, and still gives its own floor as Level.
    EXPECT_EQ(&room10, game.Floors()[1]->Rooms()[0]);
    EXPECT_EQ(room10.ID(), 10);
    EXPECT_EQ(room10.Level(), game.Floors()[1].get());
    EXPECT_EQ(std::min(room10.leftPlateNumbers(), room10.rightPlateNumbers()), 201);
    EXPECT_EQ(room10.LayoutID(), 1);
    for (int i = 0; i < 150; ++i) {
        EXPECT_EQ(super.Rooms()[static_cast<std::size_t>(i)]->ID(), i);
    }

    EventRecorder recorder;
    // Although 40 rooms were already reached, completion takes 150 correct doors. Clearing after
    // 149 leaves only what the last one sends.
    for (int i = 0; i < 149; ++i) {
        super.OnCorrectDoorSelected();
    }
    recorder.Clear();
    super.OnCorrectDoorSelected();
    EXPECT_THAT(recorder.Events(), ElementsAre("OnLevelCompleted(99)"));
    EXPECT_EQ(super.MaxRoomReached(), 150);
}

TEST_F(GameTest, EndlessModesPlayTheFirstDrawAsLevelOne) {
    UseMode(true, false);
    Game game(GameInfo(8, {1}, 1, 17, 1));
    ASSERT_EQ(game.Floors().size(), 1u);
    Level& endless = *game.CurrentLevel();
    EXPECT_EQ(&endless, game.Floors()[0].get());
    EXPECT_TRUE(endless.IsEndless());
    EXPECT_EQ(endless.ID(), 1);
    EXPECT_EQ(endless.MaxRoomReached(), 17);
    // The list asks for one room, yet the endless level holds two.
    EXPECT_EQ(endless.Rooms().size(), 2u);

    Level alone(nullptr, 1, 1, 0, SeededRandom(8).Next());
    EXPECT_EQ(Signature(endless), Signature(alone));
}

TEST_F(GameTest, TheLatestGameIsCurrentWhileItLives) {
    EXPECT_EQ(Game::CurrentGame(), nullptr);
    {
        Game local(Campaign(1, 1, 0, 1));
        EXPECT_EQ(Game::CurrentGame(), &local);
    }
    // Leaving the block destroys local, which must also clear the current game.
    EXPECT_EQ(Game::CurrentGame(), nullptr);

    Game& first = Game::Start(Campaign(1, 1, 0, 1));
    EXPECT_EQ(Game::CurrentGame(), &first);
    Game& second = Game::Start(Campaign(2, 2, 0, 2));
    EXPECT_EQ(Game::CurrentGame(), &second);
    EXPECT_EQ(second.CurrentLevel()->ID(), 2);
}

} // namespace
} // namespace doorsworth
