/*
 * Plays the room scene and checks that the progress bar and the infinite score follow the run and
 * the record. A test sets the progression first, then builds the scene, which calls FindHud after
 * its first frame, and then passes or fails rooms and reads the widgets. The text formats for
 * scores and time are checked on their own, without a scene.
 */
#include "scene/InfiniteProgressHud.h"
#include "scene/ProgressBar.h"
#include "scene/VisualTimer.h"

#include "RoomSceneFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

namespace doorsworth {
namespace {

// The room scene with both progress displays in its HUD.
class HudTest : public testing::RoomSceneFixture {
protected:
    // Each display removes itself in the mode it does not serve.
    void FindHud(engine::GameObject& hud) override {
        // The object may already be gone in a mode it does not serve, so its parts are looked up
        // only when it is found.
        if (engine::GameObject* barObject = hud.FindChild("ProgressBar")) {
            bar = barObject->GetComponent<ProgressBar>();
            fill = barObject->FindChild("Fill")->GetComponent<engine::Image>();
            run = barObject->FindChild("Current")->GetComponent<engine::Image>();
            marker = barObject->FindChild("Didoz")->GetComponent<engine::Slider>();
        }
        if (engine::GameObject* scoreObject = hud.FindChild("Score")) {
            score = scoreObject->GetComponent<InfiniteProgressHud>();
            current = scoreObject->FindChild("Current")->GetComponent<engine::Text>();
            best = scoreObject->FindChild("Best")->GetComponent<engine::Text>();
        }
    }

    // Waits out the whole wrong-door state, 120 frames plus 5 to spare, because the level goes
    // back to room 0 only at its end.
    void FailRoom() {
        Choose(Other(ValidDoor()));
        harness->Step(SCARE_FRAMES + 5);
    }

    // Weak, so that it reads as empty once the display has removed itself. The plain pointers
    // below do not notice that and are used only in the mode that keeps their display.
    engine::Weak<ProgressBar> bar;
    engine::Image* fill = nullptr; // the furthest room reached
    engine::Image* run = nullptr;  // the current run, in its own tone over the fill
    engine::Slider* marker = nullptr;
    engine::Weak<InfiniteProgressHud> score;
    engine::Text* current = nullptr;
    engine::Text* best = nullptr;
};

TEST_F(HudTest, FloorAlreadyPassedShowsAFullFillAndTheMarkerInTwentieths) {
    // The record is room 12 of floor 3 while floor 2 is played, so floor 2 counts as finished and
    // its fill is full from the start.
    GameProgression::Instance().SetCurrentGameInfo(
        GameInfo(7, GameProgression::GetStandardRoomsConfig(), 3, 12, 2));
    BuildScene();
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(marker->Value(), 0.0f);
    EXPECT_FLOAT_EQ(run->FillAmount(), 0.0f) << "a replayed floor is not a full bar from room 0";
    for (int room = 1; room <= 3; ++room) {
        PassRoom();
        EXPECT_FLOAT_EQ(marker->Value(), static_cast<float>(room) / 20.0f);
        EXPECT_FLOAT_EQ(run->FillAmount(), static_cast<float>(room) / 20.0f);
        EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f);
    }
    // One more frame, so that displays removing themselves are gone before the check.
    harness->Step();
    EXPECT_FALSE(score) << "the infinite HUD removes itself in the campaign";
    EXPECT_FALSE(controller->visualTimer) << "so does the timer";
}

TEST_F(HudTest, FurthestFloorFillsOnlyPastTheStoredRoomAndAWrongDoorResetsOnlyTheRun) {
    // Here the played floor is also the furthest, with room 7 stored, so the fill starts at 7 /
    // 20.
    GameProgression::Instance().SetCurrentGameInfo(
        GameInfo(7, GameProgression::GetStandardRoomsConfig(), 2, 7, 2));
    BuildScene();
    EXPECT_FLOAT_EQ(fill->FillAmount(), 7.0f / 20.0f);
    for (int room = 1; room <= 8; ++room) {
        PassRoom();
        // The fill stays at 0.35 up to room 7 and first grows at room 8, to 0.4.
        EXPECT_FLOAT_EQ(fill->FillAmount(), static_cast<float>(std::max(7, room)) / 20.0f);
    }
    EXPECT_FLOAT_EQ(run->FillAmount(), 8.0f / 20.0f);
    FailRoom();
    EXPECT_FLOAT_EQ(marker->Value(), 0.0f);
    EXPECT_FLOAT_EQ(run->FillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 8.0f / 20.0f);
}

TEST_F(HudTest, InfiniteRunCountsTheRunAndKeepsTheRecordAcrossARestart) {
    PlayInfinite();
    BuildScene();
    harness->Step();
    EXPECT_FALSE(bar) << "the progress bar removes itself in the infinite mode";
    EXPECT_FALSE(controller->visualTimer) << "so does the timer";
    ASSERT_TRUE(score);
    EXPECT_EQ(current->text, "0");
    PassRoom();
    PassRoom();
    EXPECT_EQ(current->text, "2");
    EXPECT_EQ(best->text, "2");
    // A wrong door clears the run but not the record, so the next pass shows 1 against a best of
    // 2.
    FailRoom();
    EXPECT_EQ(current->text, "0");
    EXPECT_EQ(best->text, "2");
    PassRoom();
    EXPECT_EQ(current->text, "1");
    EXPECT_EQ(best->text, "2");
}

TEST(HudTextTest, ScoresFromAThousandOnShowAsNineHundredNinetyNinePlus) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {7, "7"}, {999, "999"}, {1000, "999+"}, {123456, "999+"}};
    for (const auto& [rooms, shown] : cases) {
        EXPECT_EQ(InfiniteProgressHud::Score(rooms), shown) << rooms;
    }
}

// Seconds are cut, not rounded: 65.7 shows 1:05. A value a hair below a whole second counts as
// that second, so 59.9996 shows 1:00 while 59.4 shows 0:59.
TEST(HudTextTest, TimeLeftShowsAsMinutesAndTwoDigitSeconds) {
    const std::pair<float, const char*> cases[] = {
        {300.0f, "5:00"}, {180.0f, "3:00"}, {65.7f, "1:05"}, {59.9996f, "1:00"},
        {59.4f, "0:59"},  {9.0f, "0:09"},   {0.0f, "0:00"}};
    for (const auto& [seconds, shown] : cases) {
        EXPECT_EQ(VisualTimer::Format(seconds), shown) << seconds;
    }
}

} // namespace
} // namespace doorsworth
