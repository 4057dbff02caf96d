/*
 * Plays the room scene from door choice to saved progress and checks the controller's rules along
 * the way. Tests pick a mode, build the scene, make choices and step frames, then compare the
 * recorded events, the animator state and the level. A choice is queued and at most one is handled
 * per frame; a correct one opens a door, and the level moves on when that animation ends or the
 * next choice cuts it short. A wrong one plays the scare and leads back to room 0. Progress is
 * checked after the scene is unloaded.
 */
#include "scene/GameController.h"

#include "RoomSceneFixture.h"
#include "scene/GameTimer.h"

#include <gtest/gtest.h>

#include <string>

namespace doorsworth {
namespace {

using GameControllerTest = testing::RoomSceneFixture;

// Spells the event as the recorder writes it, for example OnCorrectDoorSelected(Left, 3), so that
// the door and the room are compared together.
std::string Correct(Door door, int room) {
    return std::string("OnCorrectDoorSelected(") + (door == Door::Left ? "Left" : "Right") + ", " +
           std::to_string(room) + ")";
}

class FloorWalkTest : public testing::RoomSceneFixture,
                      public ::testing::WithParamInterface<int> {};

// Floor n has 10 * n rooms, so the two cases walk 10 and 30. The best room ends equal to the
// number of rooms, one past the last index, which is how a finished floor differs from one left in
// its last room.
TEST_P(FloorWalkTest, WalkingAFloorCompletesItAndSavesTheProgressWhenTheSceneEnds) {
    const int floor = GetParam();
    const int rooms = 10 * floor;
    PlayCampaignFloor(floor);
    BuildScene();
    ASSERT_EQ(CurrentLevel().ID(), floor);
    EXPECT_EQ(recorder->Count("OnGameSceneLoaded"), 1u);
    EXPECT_EQ(RoomResources::Main(), resources);
    for (int room = 0; room < rooms; ++room) {
        ASSERT_EQ(CurrentRoomID(), room);
        // Read before choosing, because ValidDoor() follows the current room and the level moves
        // on during the steps below.
        const Door door = ValidDoor();
        Choose(door);
        harness->Step();
        EXPECT_EQ(recorder->Events().back(), Correct(door, room));
        // Input stays open while a door opens, except for the last one: with 10 rooms it closes
        // after the choice in room 9.
        EXPECT_EQ(controller->ProcessInputs(), room < rooms - 1) << room;
        // Waits out the door animation with a few frames to spare, so that each room is entered by
        // the animation's end and not by a skip.
        harness->Step(DOOR_FRAMES + 5);
    }
    EXPECT_EQ(Seen("OnLevelCompleted(" + std::to_string(floor) + ")"), 1u);
    EXPECT_EQ(recorder->Count("OnDoorOpen"), static_cast<std::size_t>(rooms));
    EXPECT_EQ(recorder->Count("OnDidozFootstep"),
              static_cast<std::size_t>(FOOTSTEPS_PER_DOOR * rooms));
    EXPECT_EQ(CurrentLevel().MaxRoomReached(), rooms);

    UnloadScene();
    EXPECT_EQ(RoomResources::Main(), nullptr);
    const GameInfo& info = GameProgression::Instance().CurrentGameInfo();
    EXPECT_EQ(info.CurrentLevelId, floor);
    EXPECT_EQ(info.MaxRoomReached, rooms);
    // The fallback of -1 is neither a floor nor a room, so a key that was not written cannot pass
    // for a saved value.
    EXPECT_EQ(Store().GetInt("profile_1_currentlevelid", -1), floor);
    EXPECT_EQ(Store().GetInt("profile_1_maxroomreached", -1), rooms);
    EXPECT_EQ(recorder->Count("OnGameSceneDestroyed"), 1u);
    EXPECT_EQ(recorder->Count("OnGameCompleted"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Floors, FloorWalkTest, ::testing::Values(1, 3),
                         [](const auto& info) { return "Floor" + std::to_string(info.param); });

TEST_F(GameControllerTest,
       WrongDoorReturnsToTheFirstRoomAfterTheScareAndDropsChoicesMadeMeanwhile) {
    PlayCampaignFloor(2);
    BuildScene();
    PassRoom();
    PassRoom();
    ASSERT_EQ(CurrentRoomID(), 2);

    const Door wrong = Other(ValidDoor());
    Choose(wrong);
    harness->Step();
    EXPECT_EQ(recorder->Count("OnWrongDoorSelected"), 1u);
    EXPECT_EQ(State(),
              std::string(wrong == Door::Left ? "OpenLeftDoorWrong" : "OpenRightDoorWrong"));
    EXPECT_FALSE(controller->ProcessInputs());

    // Counted after the wrong choice has been handled, so any rise from here on comes from a
    // choice made during the scare.
    const std::size_t before = Choices();
    // These 50 frames have to fit within the scare, since the room must still be 2 after each
    // round.
    for (int i = 0; i < 5; ++i) {
        Choose(Door::Left);
        harness->Step(10);
        EXPECT_EQ(CurrentRoomID(), 2) << "still scared at " << i;
    }
    EXPECT_EQ(Choices(), before);
    harness->Step(SCARE_FRAMES);
    EXPECT_EQ(recorder->Count("OnDidozAfraid"), 1u);
    EXPECT_EQ(CurrentRoomID(), 0);
    // An unchanged count together with the empty queue shows that the choices were discarded, not
    // held back and played in room 0.
    EXPECT_EQ(Choices(), before) << "choices made during the scare are never handled";
    EXPECT_TRUE(controller->ProcessInputs());
    EXPECT_EQ(controller->QueuedChoices(), 0u);
    // The scare resets the current room but not the best one reached.
    EXPECT_EQ(CurrentLevel().MaxRoomReached(), 2);

    const Door door = ValidDoor();
    Choose(door);
    harness->Step();
    EXPECT_EQ(recorder->Events().back(), Correct(door, 0));
}

TEST_F(GameControllerTest, ChoiceDuringADoorAnimationIsForTheNextRoomAndCutsTheAnimationShort) {
    PlayCampaignFloor(1);
    BuildScene();
    Choose(ValidDoor());
    // Twenty frames stop in the middle of the door animation, where room 0 is still current
    // although its choice has been handled.
    harness->Step(20);
    ASSERT_EQ(CurrentRoomID(), 0) << "the level moves on when the door state ends";

    // The choice is judged against room 1, so its door has to come from the next room and not from
    // the current one.
    const Door next = NextValidDoor();
    const std::string nextState = next == Door::Left ? "OpenLeftDoor" : "OpenRightDoor";
    recorder->Clear();
    Choose(next);
    harness->Step();
    EXPECT_EQ(recorder->Count("OnAnimationSkipped"), 1u);
    EXPECT_EQ(Seen(Correct(next, 1)), 1u);
    // Both the skip and the end of the door state can move the level on; if both did so for the
    // same door, a room would be passed over.
    EXPECT_EQ(recorder->Count("OnCurrentRoomTransition"), 1u) << "the level moves on once";
    EXPECT_EQ(CurrentRoomID(), 1);
    EXPECT_EQ(State(), nextState);
    // When both doors are on the same side the state name does not change, so only the low
    // progress proves that the animation began again.
    EXPECT_LT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f);

    // A wrong choice during the next animation moves on too, then scares.
    const Door wrong = Other(NextValidDoor());
    Choose(wrong);
    harness->Step();
    EXPECT_EQ(CurrentRoomID(), 2);
    EXPECT_EQ(recorder->Count("OnWrongDoorSelected"), 1u);
    EXPECT_EQ(recorder->Count("OnAnimationSkipped"), 2u);
    harness->Step(SCARE_FRAMES + 5);
    EXPECT_EQ(CurrentRoomID(), 0);
    EXPECT_EQ(CurrentLevel().MaxRoomReached(), 2);
}

TEST_F(GameControllerTest, ChoiceWhileTheLastRoomsDoorOpensIsDroppedAndTheFloorEnds) {
    PlayCampaignFloor(1);
    BuildScene();
    // Knowing the path, the player chains the doors without waiting for them.
    for (int room = 0; room < 9; ++room) {
        // From the second choice on, the previous door is still opening and the level lags one
        // room behind, so the door to pick is the next room's.
        Choose(CurrentLevel().NextRoom() && room > 0 ? NextValidDoor() : ValidDoor());
        harness->Step(room == 0 ? 5 : 3);
    }
    // The ninth choice was for room 8 and its door is still opening; room 9 becomes current only
    // when that animation ends.
    ASSERT_EQ(CurrentRoomID(), 8);
    harness->Step(DOOR_FRAMES + 5);
    ASSERT_EQ(CurrentRoomID(), 9);
    ASSERT_TRUE(controller->IsLastRoom());

    Choose(ValidDoor());
    harness->Step(10);
    // With no room left to move to, the last correct choice closes input, and the two choices
    // below must neither be handled nor cut the animation short.
    ASSERT_FALSE(controller->ProcessInputs());
    const std::size_t choices = Choices();
    const std::size_t skips = recorder->Count("OnAnimationSkipped");
    Choose(Door::Left);
    Choose(Door::Right);
    harness->Step(3);
    EXPECT_EQ(Choices(), choices);
    EXPECT_EQ(recorder->Count("OnAnimationSkipped"), skips);
    // The door has to play to its end, as that is what completes the floor.
    harness->Step(DOOR_FRAMES);
    EXPECT_EQ(Seen("OnLevelCompleted(1)"), 1u);
}

TEST_F(GameControllerTest, TwoChoicesInOneFrameAreHandledInTwoFrames) {
    PlayInfinite();
    BuildScene();
    EXPECT_FALSE(controller->IsLastRoom());
    const Door first = ValidDoor();
    // Both doors are read up front, while the first room is still current.
    const Door second = NextValidDoor();
    Choose(first);
    Choose(second);
    harness->Step();
    EXPECT_EQ(Choices(), 1u);
    EXPECT_EQ(controller->QueuedChoices(), 1u);
    // The second choice cuts short the door opened one frame earlier, so the level is already in
    // room 1.
    harness->Step();
    EXPECT_EQ(Choices(), 2u);
    EXPECT_EQ(Seen(Correct(second, 1)), 1u);
    EXPECT_EQ(CurrentRoomID(), 1);
}

TEST_F(GameControllerTest, ChallengeTimerStandsStillWhilePausedAndEndsOnce) {
    PlayChallenge(1);
    BuildScene();
    ASSERT_NE(controller->Timer(), nullptr);
    // The tolerance allows for a frame of countdown that may pass while the scene is being built.
    EXPECT_NEAR(controller->Timer()->TimeLeft, 60.0f, 0.02f);
    harness->Step(60 * 30);
    EXPECT_NEAR(controller->Timer()->TimeLeft, 30.0f, 0.1f);

    GameEventManager::Instance().DispatchPauseMenuOpened();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(Game::CurrentGame()->GameWasPaused);
    // Twenty real seconds pass with the time scale at 0. The countdown must not move, and these
    // seconds make up the gap between the two clocks checked below.
    harness->Step(60 * 20);
    EXPECT_NEAR(controller->Timer()->TimeLeft, 30.0f, 0.1f);
    GameEventManager::Instance().DispatchPauseMenuClosed();

    PassRoom();
    PassRoom();
    // At most 30 s are left, so a limit of 40 s leaves room without letting a stuck timer run on
    // for ever.
    ASSERT_TRUE(harness->StepUntil(
        [this] { return recorder->Count("OnChallengeModeTimerFinished") > 0; }, 60 * 40));
    // 60 s of game clock, 80 s of real time.
    EXPECT_NEAR(engine::Time::TimeSinceStart(), 60.0, 0.05);
    EXPECT_NEAR(engine::Time::UnscaledTimeSinceStart(), 80.0, 0.05);
    harness->Step();
    EXPECT_EQ(recorder->Count("OnChallengeModeTimerFinished"), 1u);
    // The value is the room reached when time ran out, here 2 after two passed rooms.
    EXPECT_EQ(Seen("OnGameCompleted(2)"), 1u);
    EXPECT_EQ(controller->Timer()->TimeLeft, 0.0f);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(timerText->text, "0:00");

    // Even with the clock running again the ended timer stays silent.
    engine::Time::SetTimeScale(1.0f);
    harness->Step(60);
    EXPECT_EQ(recorder->Count("OnChallengeModeTimerFinished"), 1u);

    // The results screen's restart: a fresh countdown and a running clock.
    GameEventManager::Instance().DispatchRestartTimer();
    EXPECT_FLOAT_EQ(controller->Timer()->TimeLeft, 60.0f);
    harness->Step(2);
    // The text drops the fraction: two frames after the restart about 59.97 s are left, and that
    // already reads 0:59.
    EXPECT_EQ(timerText->text, "0:59");
}

// One way to play and what leaving the scene should then do: how many times OnGameCompleted goes
// out and whether progress reaches the store. The mode is set by a plain function pointer, so the
// lambdas in the list cannot capture anything.
struct LeavingCase {
    const char* name;
    void (*play)();
    std::size_t gameCompleted;
    bool saves;
};

TEST_F(GameControllerTest, ChoicesAfterTheChallengeTimeIsUpAreIgnoredUntilTheFloorRestarts) {
    PlayChallenge(1);
    BuildScene();
    ASSERT_TRUE(harness->StepUntil(
        [this] { return recorder->Count("OnChallengeModeTimerFinished") > 0; }, 60 * 61));
    // One right and one wrong choice, so that neither a door nor a scare may start once time is
    // up.
    Choose(ValidDoor());
    Choose(Other(ValidDoor()));
    harness->Step(3);
    EXPECT_EQ(Choices(), 0u);
    EXPECT_EQ(State(), "Idle");

    // The results screen's "same again": back to room 0 and a fresh countdown.
    CurrentLevel().RestartLevel(true);
    GameEventManager::Instance().DispatchRestartTimer();
    harness->Step();
    // Input opens again only after both steps, the level's restart and the timer's.
    EXPECT_TRUE(controller->ProcessInputs());
    PassRoom();
    EXPECT_EQ(CurrentRoomID(), 1);
}

class LeavingTheSceneTest : public testing::RoomSceneFixture,
                            public ::testing::WithParamInterface<LeavingCase> {};

// Three rooms are passed in each mode, so the infinite run publishes 3. The campaign publishes
// nothing but saves, and the challenge does neither.
TEST_P(LeavingTheSceneTest, PublishesTheBestRoomOnlyForAnInfiniteRunAndSavesOutsideChallenges) {
    GetParam().play();
    BuildScene();
    PassRoom();
    PassRoom();
    PassRoom();
    // Leaving from a stopped clock, as from the pause menu, must put the time scale back to 1, or
    // whatever follows the scene would stand still.
    engine::Time::SetTimeScale(0.0f);
    UnloadScene();
    EXPECT_EQ(recorder->Count("OnGameCompleted"), GetParam().gameCompleted);
    if (GetParam().gameCompleted > 0) {
        EXPECT_EQ(Seen("OnGameCompleted(3)"), 1u);
    }
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    // The campaign and the infinite mode save under different keys, so either one counts as saved
    // and a challenge must leave both absent.
    const bool saved = Store().HasKey("profile_1_maxroomreached") ||
                       Store().HasKey("profile_infinitemode_maxroomreached");
    EXPECT_EQ(saved, GetParam().saves);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, LeavingTheSceneTest,
    ::testing::Values(
        LeavingCase{"Campaign", [] { testing::RoomSceneFixture::PlayCampaignFloor(3); }, 0, true},
        LeavingCase{"Infinite", [] { testing::RoomSceneFixture::PlayInfinite(); }, 1, true},
        LeavingCase{"Challenge", [] { testing::RoomSceneFixture::PlayChallenge(3); }, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameControllerTest, CompletingTheSuperLevelStopsTheClockAndStaysInTheScene) {
    auto& progression = GameProgression::Instance();
    progression.SetCurrentGameInfo(
        GameInfo(7, GameProgression::GetStandardRoomsConfig(), 99, 0, 99));
    BuildScene();
    ASSERT_EQ(CurrentLevel().ID(), 99);
    ASSERT_EQ(CurrentLevel().Rooms().size(), 150u);
    // The event is sent directly instead of walking all 150 rooms; the controller has to react to
    // it the same way.
    GameEventManager::Instance().DispatchLevelCompleted(99);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    // No further room may be entered, since there is no floor to go on to and the scene stays as
    // it is.
    EXPECT_EQ(recorder->Count("OnCurrentRoomTransition"), 0u);
}

} // namespace
} // namespace doorsworth
