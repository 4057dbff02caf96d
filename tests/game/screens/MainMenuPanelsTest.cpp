/*
 * Drives the main menu's panels through scripted keys and direct calls to their components, then
 * checks the visible labels, the current menu, the game progression and the stored preferences.
 * Tests that need a saved profile or preference write it before booting the menu, and those that
 * open a panel directly activate it and step the harness before reading it. GameProgression is
 * shared between the helpers and the panels, so the profile loaded last is the one the campaign
 * panel shows.
 */
#include "ui/RoadFixture.h"

#include "core/Constants.h"
#include "core/Prefs.h"
#include "loc/Loc.h"
#include "model/GameProgression.h"
#include "screens/CampaignMenu.h"
#include "screens/ChallengeMenu.h"
#include "screens/HelpMenu.h"
#include "support/EventRecorder.h"
#include "ui/GenericPromptPanel.h"
#include "ui/LoadingScreen.h"

#include "engine/core/GameObject.h"
#include "engine/input/Key.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace doorsworth {
namespace {

using engine::Key;

// The mode selection, campaign, infinite and challenge panels of the shipped main menu.
class MainMenuPanelsTest : public testing::RoadFixture {
protected:
    static std::string CurrentName() {
        engine::GameObject* menu = Menus::Instance().CurrentMenu();
        return menu != nullptr ? menu->Name() : std::string("(none)");
    }
    // The path is relative to the canvas. Panels that are still closed are found as well, which
    // lets the tests switch them on from here.
    static engine::GameObject* Panel(const std::string& path) {
        engine::GameObject* canvas = engine::GameObject::Find("Canvas");
        return canvas != nullptr ? canvas->FindChild(path) : nullptr;
    }
    static std::string TextOf(const std::string& path) {
        engine::GameObject* object = Panel(path);
        auto* text = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->text : "(no text at " + path + ")";
    }
    // A saved campaign profile at `level` with `rooms` passed there.
    static void SaveProfile(int index, int level, int rooms) {
        GameProgression& progression = GameProgression::Instance();
        // Makes the profile current first, as the values below go into the current game info. The
        // profile stays current after the save.
        progression.LoadProgression(index);
        // The furthest floor and the current floor are set alike, so the campaign panel opens on
        // the last floor reached.
        progression.CurrentGameInfo().MaxLevelId = level;
        progression.CurrentGameInfo().CurrentLevelId = level;
        progression.CurrentGameInfo().MaxRoomReached = rooms;
        progression.SaveProgression();
    }
};

TEST_F(MainMenuPanelsTest, PlayWithAProfileOpensTheModesAndKeysReachTheCampaign) {
    // Profile 10 is used rather than 1, so the row's "10" can come only from the saved profile and
    // not from a default.
    SaveProfile(10, 3, 12);
    BootToMainMenu();
    Script().Press(Key::Return); // Play
    harness->Step(3);
    ASSERT_EQ(CurrentName(), "ModeSelectionPanel");
    Script().Press(Key::Return); // Campaign, the first button
    harness->Step(3);
    ASSERT_EQ(CurrentName(), "CampaignPanel");
    // Opening the campaign must hide the mode panel, yet Escape below has to find it again, so the
    // menus keep the way back.
    EXPECT_FALSE(Panel("ModeSelectionPanel")->ActiveSelf());
    EXPECT_EQ(TextOf("CampaignPanel/Panel/ProfileRow/Text"),
              Loc::Instance().Get("Profile") + " 10");
    // The floor line keeps its trailing space.
    EXPECT_EQ(TextOf("CampaignPanel/Panel/LevelRow/Text"), Loc::Instance().Get("Level") + " 3 ");
    // A profile with progress offers to continue; an empty one shows the new game label, as the
    // browsing test checks.
    EXPECT_EQ(TextOf("CampaignPanel/Panel/ButtonResume/Label"),
              Loc::Instance().Get("ContinueButton"));
    // Back returns to the modes, and back again to the root panel.
    Script().Press(Key::Escape);
    harness->Step(3);
    EXPECT_EQ(CurrentName(), "ModeSelectionPanel");
    Script().Press(Key::Escape);
    harness->Step(3);
    EXPECT_EQ(CurrentName(), "MainMenuPanel");
}

TEST_F(MainMenuPanelsTest, CampaignBrowsingWrapsProfilesAndWalksTheReachedFloors) {
    SaveProfile(10, 3, 12);
    BootToMainMenu();
    // Chosen explicitly because the panel is opened directly here, without going through the mode
    // buttons.
    GameProgression::Instance().LoadProgression(10);
    Panel("CampaignPanel")->SetActive(true);
    harness->Step(2);
    auto* menu = Panel("CampaignPanel")->GetComponent<CampaignMenu>();
    ASSERT_NE(menu, nullptr);
    const Loc& loc = Loc::Instance();
    const std::string floor = loc.Get("Level") + " ";
    const std::string boss = " " + loc.Get("Boss");
    EXPECT_EQ(menu->LevelLine(), floor + "3 ");
    menu->OnClickNextLevel();
    EXPECT_EQ(menu->LevelLine(), floor + "3 "); // floor 3 is not passed
    // Each floor counts as two stops going down, its boss and then its rooms: from floor 3 to boss
    // 2, floor 2, boss 1 and floor 1. The fifth click finds nothing lower and stays on floor 1.
    // Boss 3 is not offered, since only 12 rooms are passed there.
    for (const std::string& expected :
         {floor + "2" + boss, floor + "2 ", floor + "1" + boss, floor + "1 ", floor + "1 "}) {
        menu->OnClickPreviousLevel();
        EXPECT_EQ(menu->LevelLine(), expected);
    }
    menu->OnClickNextProfile(); // 10 -> 1, an empty profile
    EXPECT_EQ(GameProgression::Instance().CurrentProfileIndex(), 1);
    EXPECT_EQ(menu->LevelLine(), loc.Get("Empty"));
    EXPECT_EQ(TextOf("CampaignPanel/Panel/ButtonResume/Label"), loc.Get("NewGameButton"));
    menu->OnClickPreviousProfile(); // 1 -> 10
    EXPECT_EQ(GameProgression::Instance().CurrentProfileIndex(), 10);

    // All of floor 3 passed: the panel stands before its boss, and Resume goes to "Boss".
    SaveProfile(10, 3, 30);
    // The profile was changed behind the open panel, so it has to be told to read the progression
    // again.
    menu->Refresh();
    EXPECT_EQ(menu->LevelLine(), floor + "3" + boss);
    menu->OnClickResume();
    // The boss scene can be active while the loading screen is still up, so both conditions are
    // awaited, for at most 900 steps.
    EXPECT_TRUE(harness->StepUntil(
        [] { return Active() == Constants::SceneBossFight && !LoadingScreen::InProgress(); }, 900))
        << Active();
}

TEST_F(MainMenuPanelsTest, ResetAsksFirstAndOnlyYesEmptiesTheProfile) {
    SaveProfile(2, 2, 5);
    BootToMainMenu();
    GameProgression::Instance().LoadProgression(2);
    Panel("CampaignPanel")->SetActive(true);
    harness->Step(2);
    auto* menu = Panel("CampaignPanel")->GetComponent<CampaignMenu>();
    // No is tried first, because Yes empties the profile and would leave nothing for the other
    // answer to preserve.
    for (bool yes : {false, true}) {
        menu->ClickOnReset();
        harness->Step(2);
        ASSERT_EQ(CurrentName(), "PromptModalPanel");
        if (yes) {
            Script().Press(Key::Return); // Yes is the first button
        } else {
            // No is the second button, so the selection moves right first. The wait puts the two
            // keys in different frames, letting the move take effect before Return.
            Script().Press(Key::RightArrow).Wait(1).Press(Key::Return);
        }
        harness->Step(4);
        EXPECT_EQ(CurrentName(), "CampaignPanel");
        EXPECT_EQ(menu->LevelLine(),
                  yes ? Loc::Instance().Get("Empty") : Loc::Instance().Get("Level") + " 2 ");
        // Checks the model as well as the label, so a panel that only shows the wrong line cannot
        // pass.
        EXPECT_EQ(GameProgression::Instance().IsCurrentProgressionEmpty(), yes);
    }
}

TEST_F(MainMenuPanelsTest, TheChallengeLengthIsClampedRememberedAndPlayed) {
    BootToMainMenu();
    engine::GameObject* panel = Panel("ChallengePanel");
    auto* menu = panel->GetComponent<ChallengeMenu>();
    panel->SetActive(true);
    harness->Step(2);
    const Loc& loc = Loc::Instance();
    const std::string text = "ChallengePanel/Panel/LengthRow/Text";
    EXPECT_EQ(TextOf(text), "3 " + loc.Get("MinutesTag"));
    // The settings are 1, 3 and 5 minutes. From the default 3, one click left gives 1 and a second
    // stays there; three clicks right then give 3, 5 and 5 again. One minute uses the singular
    // tag.
    menu->OnClickLeftArrow();
    EXPECT_EQ(TextOf(text), "1 " + loc.Get("MinuteTag"));
    menu->OnClickLeftArrow();
    EXPECT_EQ(TextOf(text), "1 " + loc.Get("MinuteTag"));
    menu->OnClickRightArrow();
    menu->OnClickRightArrow();
    menu->OnClickRightArrow();
    EXPECT_EQ(TextOf(text), "5 " + loc.Get("MinutesTag"));
    // Closing the panel comes before the preference is read, and reopening it then shows that the
    // 5 is picked up again.
    Menus::Instance().Back();
    harness->Step(2);
    EXPECT_EQ(Prefs::Instance().GetInt(GameProgression::ChallengeModeAllottedTimeKey(), 0), 5);
    panel->SetActive(true);
    harness->Step(2);
    EXPECT_EQ(TextOf(text), "5 " + loc.Get("MinutesTag"));

    // Two clicks take 5 down to 1, a length that is neither the default nor the one remembered, so
    // the game must have taken it from the panel.
    menu->OnClickLeftArrow();
    menu->OnClickLeftArrow();
    // Created just before Play, so the count of one new game covers this start and nothing
    // earlier.
    testing::EventRecorder events;
    menu->OnClickPlay();
    ASSERT_TRUE(StepUntilAlone(Constants::SceneGame)) << Active();
    EXPECT_TRUE(GameProgression::Instance().IsChallengeMode());
    EXPECT_EQ(GameProgression::Instance().CurrentGameInfo().ChallengeModeAllottedTime, 1);
    EXPECT_EQ(events.Count("OnNewGame"), 1u);
}

TEST_F(MainMenuPanelsTest, AStoredChallengeLengthOfNoSettingShowsTheDefaultAndStays) {
    // 7 is none of the lengths the arrows can reach. It is stored before the boot, as a value left
    // by an earlier session would be.
    Prefs::Instance().SetInt(GameProgression::ChallengeModeAllottedTimeKey(), 7);
    BootToMainMenu();
    engine::GameObject* panel = Panel("ChallengePanel");
    panel->SetActive(true);
    harness->Step(2);
    EXPECT_EQ(TextOf("ChallengePanel/Panel/LengthRow/Text"),
              "3 " + Loc::Instance().Get("MinutesTag"));
    // Closing without a click must not write the default 3 over the stored 7. In the test above,
    // where the arrows were used, closing leaves the new length in the save.
    Menus::Instance().Back();
    harness->Step(2);
    EXPECT_EQ(Prefs::Instance().GetInt(GameProgression::ChallengeModeAllottedTimeKey(), 0), 7);
}

TEST_F(MainMenuPanelsTest, HelpPagesStopAtBothEndsAndShowTheDesktopTexts) {
    BootToMainMenu();
    engine::GameObject* panel = Panel("HelpPanel");
    ASSERT_NE(panel, nullptr);
    panel->SetActive(true);
    harness->Step(2);
    auto* help = panel->GetComponent<HelpMenu>();
    const std::string text = "HelpPanel/Panel/Text";
    const std::string step = "HelpPanel/Panel/Pages/Step";
    EXPECT_EQ(TextOf(step), "[1/5]");
    // Text keys count from 0 while the step label counts from 1, so page [1/5] shows text 0 and
    // [5/5] shows text 4.
    EXPECT_EQ(TextOf(text), Loc::Instance().Get("HelpStandalone0"));
    help->Previous();
    EXPECT_EQ(TextOf(step), "[1/5]");
    // Four clicks reach the fifth page; the other two must leave it there instead of wrapping to
    // the first.
    for (int i = 0; i < 6; ++i) {
        help->Next();
    }
    EXPECT_EQ(TextOf(step), "[5/5]");
    EXPECT_EQ(TextOf(text), Loc::Instance().Get("HelpStandalone4"));
    Script().Press(Key::Escape);
    harness->Step(3);
    EXPECT_EQ(CurrentName(), "MainMenuPanel");
}

TEST_F(MainMenuPanelsTest, HelpPicturesFollowThePageAndThePlatformAndThePagesCountTheTouchSet) {
    BootToMainMenu();
    engine::GameObject* panel = Panel("HelpPanel");
    ASSERT_NE(panel, nullptr);
    panel->SetActive(true);
    harness->Step(2);
    auto* help = panel->GetComponent<HelpMenu>();
    auto* picture = Panel("HelpPanel/Panel/Picture")->GetComponent<engine::Image>();
    ASSERT_NE(picture, nullptr);
    // Reads the sprite anew at each call, so it follows the page turns, and gives a readable name
    // when the picture is empty.
    const auto shown = [&] { return picture->sprite ? picture->sprite->Name() : "(none)"; };
    const struct {
        engine::PlatformId platform;
        const char* controls;
        const char* prefix;
    } cases[] = {
        {engine::PlatformId::Standalone, "Art/Menu/Help/page1_keys", "HelpStandalone"},
        {engine::PlatformId::TvOS, "Art/Menu/Help/page1_remote", "HelpAppleTV"},
        {engine::PlatformId::Android, "Art/Menu/Help/page1_touch", "Help"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        engine::Platform::SetOverride(c.platform);
        // Setting the index redraws nothing. The following Next moves from 0 to 1 and draws that
        // page for the platform just set, so each case starts alike.
        help->index = 0;
        help->Next();
        EXPECT_EQ(shown(), c.controls);
        EXPECT_EQ(TextOf("HelpPanel/Panel/Text"), Loc::Instance().Get(std::string(c.prefix) + "1"));
        help->Next();
        // The second page has no controls to tell apart, so the same picture is expected on the
        // three platforms.
        EXPECT_EQ(shown(), "Art/Menu/Help/page2");
    }
    // On the TV the remote's set keeps its five pictures; the pages are those of the touch set.
    engine::Platform::SetOverride(engine::PlatformId::TvOS);
    // Cuts the touch set to three pages while the TV platform is in force. Four clicks from 0 must
    // stop at index 2, shown as [3/3]; if the remote's five pictures were counted, they would
    // reach [5/5].
    help->sprites.resize(3);
    help->index = 0;
    for (int i = 0; i < 4; ++i) {
        help->Next();
    }
    EXPECT_EQ(TextOf("HelpPanel/Panel/Pages/Step"), "[3/3]");
    EXPECT_EQ(shown(), "Art/Menu/Help/page2");
}

} // namespace
} // namespace doorsworth
