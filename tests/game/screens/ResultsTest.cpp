/*
 * Plays challenges and the super level to their end in the real room scene and checks the results
 * panel that follows. A run is set up in the progression first, then the room scene is loaded, the
 * end is brought on by an event, and keys, gamepad or mouse leave the panel again. The end of play
 * freezes the time scale, and the end of a challenge also turns the gameplay input off, so the
 * tests check that both are back once another scene is up. Two plain tests at the top cover the
 * time and text formatting.
 */
#include "ui/RoadFixture.h"

#include "core/Constants.h"
#include "core/Door.h"
#include "core/GameEventManager.h"
#include "input/Inputs.h"
#include "loc/Loc.h"
#include "loc/LocFormat.h"
#include "model/Game.h"
#include "model/GameProgression.h"
#include "model/GameStats.h"
#include "model/Level.h"
#include "model/Room.h"
#include "screens/ResultsPanel.h"
#include "ui/LoadingScreen.h"

#include "engine/core/GameObject.h"
#include "engine/input/Key.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace doorsworth {
namespace {

using engine::Key;

TEST(ResultsFormatTest, SuperLevelTimesShowMinutesAndCutSeconds) {
    struct Case {
        double seconds;
        const char* shown;
    };
    // Whole hours drop out of the minutes: 3725 s is 62 minutes and 5 seconds, and 62 less 60
    // leaves 2:05. A negative time shows as zero, and 59.6 s is cut to 0:59.
    for (const Case& c : {Case{0.0, "0:00"}, Case{59.6, "0:59"}, Case{125.4, "2:05"},
                          Case{3725.0, "2:05"}, Case{-3.0, "0:00"}}) {
        EXPECT_EQ(results::MinutesSeconds(c.seconds), c.shown) << c.seconds;
    }
}

// A place is filled by its index, whatever the order in the text. With one argument {2} is out of
// range, {x} is no number and the last brace is never closed, so all three stay as they are
// written.
TEST(ResultsFormatTest, PlacesAreFilledAndFaultyOnesStay) {
    EXPECT_EQ(FormatLoc("{0} {1} challenge", {"3", "minutes"}), "3 minutes challenge");
    EXPECT_EQ(FormatLoc("{1}-{0}", {"a", "b"}), "b-a");
    EXPECT_EQ(FormatLoc("{2} {x} {", {"a"}), "{2} {x} {");
    EXPECT_EQ(FormatLoc("Super level complete!", {}), "Super level complete!");
}

// The results panels of the room scene at the end of a challenge and of the super level.
class ResultsTest : public testing::RoadFixture {
protected:
    static std::string CurrentName() {
        engine::GameObject* menu = Menus::Instance().CurrentMenu();
        return menu != nullptr ? menu->Name() : std::string("(none)");
    }
    // The length and the start of the challenge come before the scene change, so that the room
    // scene opens on a run that is already set up. A failed assertion here returns only from this
    // helper, not from the test.
    void OpenChallenge(int minutes) {
        BootToMainMenu();
        GameProgression& progression = GameProgression::Instance();
        progression.CurrentGameInfo().ChallengeModeAllottedTime = minutes;
        progression.StartChallengeModeProgression();
        Menus::GotoScene(Constants::SceneGame);
        ASSERT_TRUE(StepUntilAlone(Constants::SceneGame)) << Active();
        harness->Step(2);
    }
    // Through `rooms` rooms by the right doors.
    void WalkRooms(int rooms) {
        for (int i = 0; i < rooms; ++i) {
            Level* level = Game::CurrentGame()->CurrentLevel();
            // The id is taken before the key press, as its change is the sign that the next room
            // has been reached.
            const int id = level->CurrentRoom()->ID();
            Script().Press(level->CurrentRoom()->GetValidDoor() == Door::Left ? Key::LeftArrow
                                                                              : Key::RightArrow);
            // Each room gets up to 240 steps. The two steps after it keep the next key press apart
            // from the arrival in the new room.
            ASSERT_TRUE(harness->StepUntil([&] { return level->CurrentRoom()->ID() != id; }, 240));
            harness->Step(2);
        }
    }
    // An object of the room scene's menus canvas by its path below it.
    static engine::GameObject* Menu(const std::string& path) {
        // A null result is a valid answer: the tests also use it to show that a panel is absent
        // from the scene.
        engine::GameObject* menus = engine::GameObject::Find("Menus");
        return menus != nullptr ? menus->FindChild(path) : nullptr;
    }
    static std::string TextOf(const std::string& path) {
        engine::GameObject* object = Menu(path);
        auto* text = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->text : "(no text at " + path + ")";
    }
    // Presses with the mouse in the middle of the object's rectangle on the screen; one at x 100
    // that is 40 wide is clicked at x 120. The panel must be laid out by then, or there is no
    // rectangle.
    void Click(const std::string& path) {
        engine::GameObject* object = Menu(path);
        ASSERT_NE(object, nullptr) << path;
        const auto rect = object->GetComponent<engine::RectTransform>()->ScreenRect();
        ASSERT_TRUE(rect);
        Script().Click({rect->x + rect->w / 2, rect->y + rect->h / 2});
    }
    // A scene change was asked for: its loading screen comes, then the scene stands alone.
    bool ChangesTo(const std::string& scene) {
        // The number of loads is noted first because the room scene may be loaded again from
        // itself. The last entry then already has the right name, and without the count the wait
        // could end before anything happened. Call this right after the input, before any step
        // that could start the change.
        const std::size_t loads = road.size();
        return harness->StepUntil(
            [&] { return road.size() > loads && road.back() == scene && Alone(scene); }, 900);
    }
    // Sends the timer's event directly, so no test has to wait out minutes of play. The steps give
    // the panel time to open.
    void TimeRunsOut() {
        GameEventManager::Instance().DispatchChallengeModeTimerFinished();
        harness->Step(3);
    }
};

TEST_F(ResultsTest, TheEndOfAChallengeShowsItsLengthAndTheBestRoom) {
    OpenChallenge(3);
    EXPECT_EQ(Menu("SuperResults"), nullptr); // a campaign's screen only
    WalkRooms(3);
    // A failed assertion inside a helper does not stop the test that called it. Without this
    // return the end would be checked for a challenge that never got through its rooms.
    if (HasFatalFailure()) {
        return;
    }
    TimeRunsOut();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    ASSERT_EQ(CurrentName(), "ResultsMenuPanel");
    EXPECT_TRUE(Menu("ChallengeResults/InputBlocker")->ActiveInHierarchy());
    const std::string title = TextOf("ChallengeResults/ResultsMenuPanel/Panel/Title");
    EXPECT_EQ(title, "Challenge: 3 " + Loc::Instance().Get("MinutesTag"));
    const std::string score = TextOf("ChallengeResults/ResultsMenuPanel/Panel/Score");
    EXPECT_EQ(score, std::to_string(Game::CurrentGame()->CurrentLevel()->MaxRoomReached()));
    // Matching the level's own number would also hold if both were stuck at 0, so three walked
    // rooms must count for at least 3.
    EXPECT_GE(Game::CurrentGame()->CurrentLevel()->MaxRoomReached(), 3);
}

TEST_F(ResultsTest, AOneMinuteChallengeSaysMinuteInTheSingular) {
    OpenChallenge(1);
    TimeRunsOut();
    const std::string title = TextOf("ChallengeResults/ResultsMenuPanel/Panel/Title");
    // Fills the translated template itself, where the 3 minute test spells the title out. Here it
    // is the singular tag that must go in.
    EXPECT_EQ(title, FormatLoc(Loc::Instance().Get("XMinutesChallenge"),
                               {"1", Loc::Instance().Get("MinuteTag")}));
}

// Each button of the panel by each way of pressing it: a new challenge (Enter, the first button
// selected), the same rooms again (gamepad: down, A), back to the main menu (mouse).
TEST_F(ResultsTest, TheResultsButtonsWorkByKeysGamepadAndMouse) {
    OpenChallenge(5);
    // The seed tells the two kinds of restart apart: a new challenge must draw another one, and
    // the same rooms again must keep it.
    const int seed = GameProgression::Instance().CurrentGameInfo().Seed;
    TimeRunsOut();
    Script().Press(Key::Return);
    ASSERT_TRUE(ChangesTo(Constants::SceneGame)) << Active();
    EXPECT_NE(GameProgression::Instance().CurrentGameInfo().Seed, seed);
    EXPECT_EQ(GameProgression::Instance().CurrentGameInfo().ChallengeModeAllottedTime, 5);
    // The panel had stopped time and input. If either were left that way, the new run would start
    // frozen or deaf to the keys.
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(Inputs::Enabled);

    harness->Step(2);
    // Read again because the new challenge has replaced the first seed.
    const int sameSeed = GameProgression::Instance().CurrentGameInfo().Seed;
    TimeRunsOut();
    // The wait lets the focus reach the second button before A is pressed; otherwise A could still
    // hit the first one and start a new challenge.
    Script().PressPad(engine::GamepadButton::DpadDown).Wait(2).PressPad(engine::GamepadButton::A);
    ASSERT_TRUE(ChangesTo(Constants::SceneGame)) << Active();
    EXPECT_EQ(GameProgression::Instance().CurrentGameInfo().Seed, sameSeed);
    // The seed is kept but the progress is not: the run starts over in room 0.
    EXPECT_EQ(Game::CurrentGame()->CurrentLevel()->CurrentRoom()->ID(), 0);
    EXPECT_TRUE(Inputs::Enabled);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

    harness->Step(2);
    TimeRunsOut();
    Click("ChallengeResults/ResultsMenuPanel/Panel/ButtonMainMenu");
    ASSERT_TRUE(ChangesTo(Constants::SceneMainMenu)) << Active();
}

TEST_F(ResultsTest, TheSuperLevelsEndShowsItsTimeAndLeadsBackToTheMainMenu) {
    BootToMainMenu();
    GameProgression& progression = GameProgression::Instance();
    progression.LoadProgression(1);
    // The level is forced after the campaign is loaded and before the scene change, so that the
    // room scene opens on the super level. The assertion on the level's id below confirms it.
    progression.CurrentGameInfo().ForceLevel(Constants::SUPER_LEVEL_ID);
    Menus::GotoScene(Constants::SceneGame);
    ASSERT_TRUE(StepUntilAlone(Constants::SceneGame)) << Active();
    harness->Step(2);
    EXPECT_EQ(Menu("ChallengeResults"), nullptr);
    ASSERT_EQ(Game::CurrentGame()->CurrentLevel()->ID(), Constants::SUPER_LEVEL_ID);
    // The level is reported as complete without walking its rooms.
    GameEventManager::Instance().DispatchLevelCompleted(Constants::SUPER_LEVEL_ID);
    harness->Step(3);
    ASSERT_EQ(CurrentName(), "ResultsMenuPanel");
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    const std::string title = TextOf("SuperResults/ResultsMenuPanel/Panel/Title");
    EXPECT_EQ(title, Loc::Instance().Get("SuperLevelCompleted"));
    const std::string score = TextOf("SuperResults/ResultsMenuPanel/Panel/Score");
    // The time played depends on the frames run so far, so the expected text is made from the same
    // clock and not written out.
    EXPECT_EQ(score, results::MinutesSeconds(GameStats::Instance().SuperLevelChrono()));
    // Nothing moves the focus first, so this presses the button selected on opening.
    Script().PressPad(engine::GamepadButton::A);
    EXPECT_TRUE(ChangesTo(Constants::SceneMainMenu)) << Active();
}

// The end of play turned the gameplay input off, yet the back keys and the pad's B lead out of
// either results panel to the main menu, as its Main menu button does; there the back key works
// as ever (it asks whether to quit).
TEST_F(ResultsTest, TheBackKeysLeaveEitherResultsPanelForTheMainMenu) {
    struct Case {
        bool challenge;
        Key key; // Unknown: the pad's B
    };
    // Booted once for all cases. Each pass must therefore end on the root panel of the main menu,
    // where the next one starts.
    BootToMainMenu();
    GameProgression& progression = GameProgression::Instance();
    for (const Case& c :
         {Case{true, Key::Escape}, Case{true, Key::Unknown}, Case{false, Key::Backspace}}) {
        // Names the kind of run in a failure; the two challenge cases share a name and differ only
        // in the key.
        SCOPED_TRACE(c.challenge ? "challenge" : "super level");
        if (c.challenge) {
            progression.CurrentGameInfo().ChallengeModeAllottedTime = 3;
            progression.StartChallengeModeProgression();
        } else {
            progression.LoadProgression(1);
            progression.CurrentGameInfo().ForceLevel(Constants::SUPER_LEVEL_ID);
        }
        Menus::GotoScene(Constants::SceneGame);
        ASSERT_TRUE(StepUntilAlone(Constants::SceneGame)) << Active();
        harness->Step(2);
        if (c.challenge) {
            TimeRunsOut();
        } else {
            GameEventManager::Instance().DispatchLevelCompleted(Constants::SUPER_LEVEL_ID);
            harness->Step(3);
        }
        ASSERT_EQ(CurrentName(), "ResultsMenuPanel");
        EXPECT_EQ(Inputs::Enabled, !c.challenge); // a challenge's end stops the doors' keys
        if (c.key == Key::Unknown) {
            Script().PressPad(engine::GamepadButton::B);
        } else {
            Script().Press(c.key);
        }
        ASSERT_TRUE(ChangesTo(Constants::SceneMainMenu)) << Active();
        // Holds for both kinds of run: after a challenge the input has to be turned on again,
        // after the super level it was never off.
        EXPECT_TRUE(Inputs::Enabled);
        harness->Step(2);
        Script().Press(Key::Escape);
        harness->Step(3);
        EXPECT_EQ(CurrentName(), "PromptModalPanel");
        Script().Press(Key::Escape); // and away again
        harness->Step(3);
        EXPECT_EQ(CurrentName(), "MainMenuPanel");
    }
}

} // namespace
} // namespace doorsworth
