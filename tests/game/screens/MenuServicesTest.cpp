/*
 * Boots the shipped main menu with a recording social service installed, then drives it through
 * keys, mouse clicks and direct calls. The checks read what came of that: the menu now current,
 * the counters of the recording service and the values left in the prefs. The helpers look at the
 * current menu afresh on each call, so a test steps the harness after an action before it asks
 * what is shown.
 */
#include "ui/RoadFixture.h"

#include "core/Constants.h"
#include "core/Door.h"
#include "core/GameEventManager.h"
#include "core/Prefs.h"
#include "loc/Loc.h"
#include "model/Game.h"
#include "model/GameProgression.h"
#include "model/GameStats.h"
#include "model/Level.h"
#include "model/Room.h"
#include "screens/MainMenu.h"
#include "services/GameCenter.h"
#include "ui/GenericPromptPanel.h"
#include "ui/MenusBridge.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Key.h"
#include "engine/social/RecordingSocialService.h"
#include "engine/social/SocialService.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace doorsworth {
namespace {

using engine::Key;

// The menus' ends of the platform services on the shipped main menu: the sign-in failure, the
// achievements screen, and what quitting (by the button or by closing the window) keeps.
class MenuServicesTest : public testing::RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        auto recording = std::make_unique<engine::RecordingSocialService>();
        // The raw pointer must be taken before the move, because `recording` is empty once
        // SetInstance has been given it.
        social = recording.get();
        engine::SocialService::SetInstance(std::move(recording));
    }
    static std::string CurrentName() {
        engine::GameObject* menu = Menus::Instance().CurrentMenu();
        return menu != nullptr ? menu->Name() : std::string("(none)");
    }
    // Null both when no menu is open and when the current one is another panel, so tests assert on
    // the result before they read the prompt's widgets.
    static GenericPromptPanel* ShownPrompt() {
        engine::GameObject* menu = Menus::Instance().CurrentMenu();
        return menu != nullptr && menu->Name() == "PromptModalPanel"
                   ? menu->GetComponent<GenericPromptPanel>()
                   : nullptr;
    }
    // Three gameplay moves that analytics has not sent yet.
    static void ThreeMoves() {
        auto& hub = GameEventManager::Instance();
        hub.DispatchLeft();
        hub.DispatchLeft();
        hub.DispatchRight();
    }

    engine::RecordingSocialService* social = nullptr; // owned by the engine context
};

TEST_F(MenuServicesTest, AFailedSignInOnTheMainMenuIsToldOnceAndTheLeaderboardsTellItAgain) {
    // Both flags are set before the boot, so the failure comes when AnswerSignIns(false) delivers
    // it, with the main menu already up to show the prompt.
    social->signedIn = false;
    social->answerAtOnce = false;
    BootToMainMenu();
    GameCenter::Instance().Authenticate(nullptr);
    social->AnswerSignIns(false);
    harness->Step(2);
    GenericPromptPanel* prompt = ShownPrompt();
    ASSERT_NE(prompt, nullptr) << CurrentName();
    const Loc& loc = Loc::Instance();
    EXPECT_EQ(prompt->question->text, loc.Get("NoAuthentification"));
    EXPECT_EQ(prompt->button1Text->text, loc.Get("OK"));
    // The message needs one answer, so the other two buttons of the shared prompt panel must be
    // hidden.
    EXPECT_FALSE(prompt->button2->Object().ActiveSelf());
    EXPECT_FALSE(prompt->button3->Object().ActiveSelf());
    Script().Press(Key::Return);
    harness->Step(4);
    EXPECT_EQ(CurrentName(), "MainMenuPanel");

    // Counted after the first failure and compared later, so the check does not depend on how many
    // requests the boot and Authenticate made between them.
    const int requests = social->signInRequests;
    GameCenter::Instance().ShowLeaderboard();
    harness->Step(2);
    ASSERT_NE(ShownPrompt(), nullptr);
    EXPECT_EQ(social->signInRequests, requests); // no new sign-in after a failed one
    EXPECT_EQ(social->leaderboardScreens, 0);
}

TEST_F(MenuServicesTest, AchievementsOpenThePlatformsScreenOnAndroidAndTheGamesOwnElsewhere) {
    BootToMainMenu();
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    auto& bridge = canvas->FindChild("ModeSelectionPanel")->AddComponent<MenusBridge>();
    engine::GameObject* panel = canvas->FindChild("AchievementsPanel");
    ASSERT_NE(panel, nullptr);
    bridge.ShowAchievements();
    harness->Step(2);
    EXPECT_EQ(CurrentName(), "AchievementsPanel");
    EXPECT_EQ(social->achievementsScreens, 0);
    // Closes the game's own panel first; otherwise it would still be active below and would hide
    // whether the second call had opened it.
    Menus::Instance().Back();
    harness->Step(2);
    // The same bridge now takes the other way, so the platform is looked up at the call and not
    // when the component is added.
    engine::Platform::SetOverride(engine::PlatformId::Android);
    bridge.ShowAchievements();
    harness->Step(2);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(social->achievementsScreens, 1);
}

TEST_F(MenuServicesTest, TheQuitButtonKeepsThePendingMovesAndEnds) {
    BootToMainMenu();
    ThreeMoves();
    // The button wired by code, clicked with the mouse; then Yes.
    engine::GameObject* quit = engine::GameObject::Find(MainMenu::QUIT_BUTTON_NAME);
    ASSERT_NE(quit, nullptr);
    const auto rect = quit->GetComponent<engine::RectTransform>()->ScreenRect();
    ASSERT_TRUE(rect);
    // The middle of the button: a rect at x 100 with width 40 is clicked at x 120.
    Script().Click({rect->x + rect->w / 2, rect->y + rect->h / 2});
    harness->Step(4);
    ASSERT_NE(ShownPrompt(), nullptr) << CurrentName();
    // Nothing is stored while the question is open, so the string found at the end was written by
    // quitting.
    EXPECT_FALSE(Prefs::Instance().HasKey("SavedMoves"));
    Script().Press(Key::RightArrow).Wait(2).Press(Key::Return); // No, Yes
    harness->Step(6);
    EXPECT_TRUE(engine::Engine::QuitRequested());
    // Moves are stored in the order they were made, each followed by a comma, the last one too.
    EXPECT_EQ(Prefs::Instance().GetString("SavedMoves", ""), "Left,Left,Right,");
}

// What the app does when its window is closed: the shutdown listeners, then the scenes unload.
TEST_F(MenuServicesTest, ClosingTheWindowInARoomKeepsTheMovesThePlayTimeAndTheRun) {
    BootToMainMenu();
    GameProgression& progression = GameProgression::Instance();
    // The profile and its level are set before the scene change, so the game scene starts on level
    // 1 of profile 1.
    progression.LoadProgression(1);
    progression.CurrentGameInfo().MaxLevelId = 1;
    progression.CurrentGameInfo().ForceLevel(1);
    Menus::GotoScene(Constants::SceneGame);
    ASSERT_TRUE(StepUntilAlone(Constants::SceneGame)) << Active();
    harness->Step(5);
    // A baseline taken inside the room; the check after closing compares against it and not
    // against a fixed total.
    const float counted = Prefs::Instance().GetFloat(GameStats::TOTAL_PLAY_TIME_PREFSKEY, 0);
    std::string moves;
    // This reference belongs to the running game, so its last use comes before the shutdown and
    // the unloading of the scenes.
    const Level& level = *Game::CurrentGame()->CurrentLevel();
    for (int room = 0; room < 2; ++room) {
        // Asks each room for its right door, so the run advances whatever the layout. `moves`
        // grows in the stored format: Left then Right gives "Left,Right,".
        const bool left = level.CurrentRoom()->GetValidDoor() == Door::Left;
        moves += left ? "Left," : "Right,";
        Script().Press(left ? Key::LeftArrow : Key::RightArrow);
        // Gives the move time to finish, as the next turn of the loop reads CurrentRoom again.
        harness->Step(70);
    }
    ASSERT_EQ(level.MaxRoomReached(), 2);
    harness->Step(120); // two seconds that nothing has counted yet

    engine::Engine::Shutdown();
    engine::SceneManager::Reset();
    Prefs& prefs = Prefs::Instance();
    EXPECT_EQ(prefs.GetString("SavedMoves", ""), moves);
    // A lower bound, since the time spent going through the two rooms comes on top of the idle
    // seconds.
    EXPECT_GE(prefs.GetFloat(GameStats::TOTAL_PLAY_TIME_PREFSKEY, 0), counted + 2.0f);
    // Loads the profile again, so that the room checked next comes from what was saved and not
    // from the run's state in memory.
    progression.LoadProgression(1);
    EXPECT_EQ(progression.CurrentGameInfo().MaxRoomReached, 2);
}

} // namespace
} // namespace doorsworth
