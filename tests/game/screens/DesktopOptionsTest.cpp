/*
 * Tests the desktop options against the shipped scenes, with a fake window standing in for the
 * real one. The fixture installs that window as the backend before a test boots the menu, so
 * settings applied at start-up land on its flags and can be read back. Tests then drive the game
 * by scripted keys, direct calls or window notices, step the harness so that menus and scenes
 * catch up, and compare labels, the current menu, the time scale and the stored preferences.
 */
#include "ui/RoadFixture.h"

#include "core/Constants.h"
#include "core/Prefs.h"
#include "loc/Loc.h"
#include "model/GameProgression.h"
#include "screens/DesktopOptions.h"
#include "screens/OptionsMenu.h"
#include "services/AnalyticsManager.h"
#include "ui/UIItem.h"

#include "engine/core/GameObject.h"
#include "engine/input/Key.h"
#include "engine/platform/GameWindow.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <string>

namespace doorsworth {
namespace {

using engine::Key;

// A window that does what it is told, as a window manager would let it.
class FakeWindow : public engine::GameWindow::Backend {
public:
    bool IsFullscreen() const override { return fullscreen; }
    // Changes the flag and reports success, but sends no notice back to the game. A test that
    // needs the notice calls NotifyFullscreen itself.
    bool SetFullscreen(bool on) override {
        fullscreen = on;
        return true;
    }
    bool HasVsync() const override { return vsync; }
    bool SetVsync(bool on) override {
        vsync = on;
        return true;
    }
    // Starts windowed with vsync on. The fullscreen test saves the opposite of both, so its
    // start-up checks can pass only if the saved values were really applied.
    bool fullscreen = false;
    bool vsync = true;
};

// The desktop options of the shipped scenes: the window's, the language's and the pause when
// the window loses the focus.
class DesktopOptionsTest : public testing::RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        // The backend is handed over as a plain pointer to a member of the fixture, so it must be
        // withdrawn before the fixture is destroyed.
        engine::GameWindow::SetBackend(&window);
    }
    void TearDown() override {
        // Withdrawn first, so the base teardown runs without the fake window and no pointer to it
        // outlives the test.
        engine::GameWindow::SetBackend(nullptr);
        RoadFixture::TearDown();
    }
    static engine::GameObject* Under(const char* root, const std::string& path) {
        engine::GameObject* object = engine::GameObject::Find(root);
        return object != nullptr ? object->FindChild(path) : nullptr;
    }
    // A missing object or text gives a message holding the path, so a failed comparison shows
    // which widget was not found.
    static std::string TextOf(const char* root, const std::string& path) {
        engine::GameObject* object = Under(root, path);
        auto* text = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->text : "(no text at " + path + ")";
    }
    static std::string CurrentName() {
        engine::GameObject* menu = Menus::Instance().CurrentMenu();
        return menu != nullptr ? menu->Name() : std::string("(none)");
    }
    // Moves the keyboard selection down to the widget on `object`.
    void SelectByKeys(engine::GameObject* object) {
        // Looks before each press, so a widget already selected costs no key, and one up to 15
        // presses away is still found. The limit keeps an unreachable widget from looping forever.
        for (int i = 0; i < 16; ++i) {
            const auto& items = Menus::Instance().Items();
            const int at = Menus::Instance().SelectedIndex();
            // The index may be negative or past the list, and an entry may hold no item any more.
            // The order of the tests matters: the range is checked before the entry is read, and
            // the entry before its object is compared.
            if (at >= 0 && at < static_cast<int>(items.size()) && items[at].Get() != nullptr &&
                &items[at].Get()->Object() == object) {
                return;
            }
            Script().Press(Key::DownArrow);
            harness->Step(2);
        }
        FAIL() << "never selected " << object->Name();
    }
    // A room of floor 1 of profile 1, from the main menu.
    void OpenFirstFloor() {
        GameProgression& progression = GameProgression::Instance();
        // Loading comes before ForceLevel, because the floor is set on the game info of whichever
        // profile is current.
        progression.LoadProgression(1);
        progression.CurrentGameInfo().ForceLevel(1);
        Menus::GotoScene(Constants::SceneGame);
        ASSERT_TRUE(StepUntilAlone(Constants::SceneGame)) << Active();
        harness->Step(2);
    }
    void OpenOptions() {
        BootToMainMenu();
        Under("Canvas", "OptionsPanel")->SetActive(true);
        harness->Step(3);
        ASSERT_EQ(CurrentName(), "OptionsPanel");
    }

    FakeWindow window;
};

TEST_F(DesktopOptionsTest, TheLanguageRowSwitchesTheOpenScreenAndItsFontsAtOnce) {
    OpenOptions();
    const char* play = "MainMenuPanel/ButtonPlay/Label";
    const std::string englishPlay = TextOf("Canvas", play);
    const char* choice = "OptionsPanel/Panel/Desktop/LanguageRow/Choice";
    // With no language forced, the row starts on the system entry; the key counts below are taken
    // from there.
    EXPECT_EQ(TextOf("Canvas", std::string(choice) + "/Text"),
              Loc::Instance().Get("LanguageSystem"));
    SelectByKeys(Under("Canvas", choice));
    // System, English, French, German.
    for (int i = 0; i < 3; ++i) {
        Script().Press(Key::RightArrow);
        harness->Step(2);
    }
    EXPECT_EQ(Prefs::Instance().GetString(DesktopOptions::KEY_FORCE_LANGUAGE, ""), "German");
    EXPECT_EQ(engine::Fonts::Language(), "de");
    EXPECT_EQ(TextOf("Canvas", std::string(choice) + "/Text"), "Deutsch");
    // The play label belongs to the main menu panel, not the options panel, so this shows that
    // texts outside the open panel are translated too. The next check rules out a label that
    // merely stayed English.
    EXPECT_EQ(TextOf("Canvas", play), Loc::Instance().Get("PlayButton"));
    EXPECT_NE(TextOf("Canvas", play), englishPlay);
    EXPECT_EQ(TextOf("Canvas", "OptionsPanel/Panel/Title"), Loc::Instance().Get("OptionsTitle"));
    // Italian, Spanish, Chinese: the Chinese font leads.
    for (int i = 0; i < 3; ++i) {
        Script().Press(Key::RightArrow);
        harness->Step(2);
    }
    EXPECT_EQ(engine::Fonts::Language(), "zh");
    EXPECT_EQ(TextOf("Canvas", play), Loc::Instance().Get("PlayButton"));
    // Round to the device's language: the key goes.
    Script().Press(Key::RightArrow);
    harness->Step(2);
    // The system entry is stored as the absence of the key. The row has seven entries: three
    // presses reach German at 3, three more Chinese at 6, and the seventh wraps to 0. One step
    // left from 0 wraps back to 6.
    EXPECT_FALSE(Prefs::Instance().HasKey(DesktopOptions::KEY_FORCE_LANGUAGE));
    EXPECT_EQ(Loc::Instance().GetLanguage(), Loc::SystemLanguage());
    Script().Press(Key::LeftArrow);
    harness->Step(2);
    EXPECT_EQ(Prefs::Instance().GetString(DesktopOptions::KEY_FORCE_LANGUAGE, ""),
              "ChineseSimplified");
}

TEST_F(DesktopOptionsTest, FullscreenFollowsTheToggleAndThePlayersKeysAndComesBackAtStart) {
    // Saved before the menu boots, since the values are read and applied at start-up.
    Prefs::Instance().SetBool(DesktopOptions::KEY_FULLSCREEN, true);
    Prefs::Instance().SetBool(DesktopOptions::KEY_VSYNC, false);
    OpenOptions();
    // Applied at start-up.
    EXPECT_TRUE(window.fullscreen);
    EXPECT_FALSE(window.vsync);
    auto* fullscreen = Under("Canvas", "OptionsPanel/Panel/Desktop/FullscreenRow/Toggle")
                           ->GetComponent<engine::Toggle>();
    auto* vsync = Under("Canvas", "OptionsPanel/Panel/Desktop/VsyncRow/Toggle")
                      ->GetComponent<engine::Toggle>();
    EXPECT_TRUE(fullscreen->IsOn());
    EXPECT_FALSE(vsync->IsOn());
    // Enter on the selected toggle, as a player would.
    SelectByKeys(&fullscreen->Object());
    Script().Press(Key::Return);
    harness->Step(2);
    EXPECT_FALSE(window.fullscreen);
    // The fallback is the opposite of the expected value, here and in the checks below, so a key
    // that was never written fails the test.
    EXPECT_FALSE(Prefs::Instance().GetBool(DesktopOptions::KEY_FULLSCREEN, true));
    // Set directly rather than by keys. No step follows, so the window and the save must change
    // within the call.
    vsync->SetIsOn(true);
    EXPECT_TRUE(window.vsync);
    EXPECT_TRUE(Prefs::Instance().GetBool(DesktopOptions::KEY_VSYNC, false));
    // F11 changes the window behind the game's back: the toggle and the save follow.
    window.fullscreen = true;
    engine::GameWindow::NotifyFullscreen(true);
    EXPECT_TRUE(fullscreen->IsOn());
    EXPECT_TRUE(Prefs::Instance().GetBool(DesktopOptions::KEY_FULLSCREEN, false));
}

TEST_F(DesktopOptionsTest, LosingTheFocusPausesRoomsAndBossFightsOnlyAndOnlyWhenAsked) {
    BootToMainMenu();
    // The main menu has nothing to pause, so the loss of focus must leave its panel current.
    engine::GameWindow::NotifyFocus(false);
    harness->Step(2);
    EXPECT_EQ(CurrentName(), "MainMenuPanel");

    OpenFirstFloor();
    engine::GameWindow::NotifyFocus(false);
    harness->Step(2);
    EXPECT_EQ(CurrentName(), "PauseMenu");
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    // Coming back leaves the pause for the player to close; losing it again changes nothing.
    engine::GameWindow::NotifyFocus(true);
    engine::GameWindow::NotifyFocus(false);
    harness->Step(2);
    EXPECT_EQ(CurrentName(), "PauseMenu");
    // Escape closes the pause menu, which must also set the time scale back from 0 to 1.
    Script().Press(Key::Escape);
    harness->Step(3);
    EXPECT_EQ(CurrentName(), "(none)");
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

    // Same room and same notice as before; only the setting differs, so the missing pause is due
    // to it.
    DesktopOptions::SetPauseOnFocusLoss(false);
    engine::GameWindow::NotifyFocus(false);
    harness->Step(2);
    EXPECT_EQ(CurrentName(), "(none)");

    DesktopOptions::SetPauseOnFocusLoss(true);
    Menus::GotoScene(Constants::SceneBossFight);
    // The fight's own scene comes with it.
    ASSERT_TRUE(harness->StepUntil(
        [] {
            return Active() == Constants::SceneBossFight &&
                   engine::SceneManager::GetSceneByName(Constants::SceneTransition) == nullptr;
        },
        900))
        << Active();
    harness->Step(2);
    // No return of the focus was reported since the last loss, so the pause must answer to the
    // notice itself.
    engine::GameWindow::NotifyFocus(false);
    harness->Step(2);
    EXPECT_EQ(CurrentName(), "PauseMenu");
}

TEST_F(DesktopOptionsTest, ClosingTheWindowInARoomKeepsTheMovesAndTheProgress) {
    BootToMainMenu();
    OpenFirstFloor();
    // One move each way gives the room something to record. The 90 steps after each key leave time
    // for the move to play out.
    for (Key key : {Key::LeftArrow, Key::RightArrow}) {
        Script().Press(key);
        harness->Step(90);
    }
    const std::string exists =
        GameProgression::ProfileKey(1, GameProgression::PROFILE_EXIST_PREFSKEY_SUFFIX);
    // Checked before closing, so the same key being true at the end proves that taking the scenes
    // down wrote it, and not the entry into the room or the moves.
    EXPECT_FALSE(Prefs::Instance().GetBool(exists, false));
    engine::GameWindow::NotifyClosing();
    EXPECT_TRUE(Prefs::Instance().HasKey(AnalyticsManager::SAVED_MOVES_PREFSKEY));
    // The app takes the scenes down next; the room saves its progress as it goes.
    engine::SceneManager::Reset();
    EXPECT_TRUE(Prefs::Instance().GetBool(exists, false));
}

} // namespace
} // namespace doorsworth
