/*
 * Drives the menus with scripted keys, mouse and gamepad, and checks the navigator's current menu,
 * the events dispatched on the hub and the game clock. A test first boots to the main menu or
 * opens the room scene, then queues input on the script, then steps the harness so that frames
 * pass and the input is read. Where an EventRecorder is used, it is made once the scene is up, so
 * its counts leave out the start-up. The two tests that loop load "Boot" at the end of each round,
 * to begin the next one from there.
 */
#include "ui/RoadFixture.h"

#include "core/Constants.h"
#include "core/GameEventManager.h"
#include "input/InputMenuAppleTV.h"
#include "loc/Loc.h"
#include "model/GameProgression.h"
#include "screens/PauseMenu.h"
#include "support/EventRecorder.h"
#include "ui/GenericPromptPanel.h"
#include "ui/LoadingScreen.h"
#include "ui/RegisterMenuOnEnable.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/input/Key.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace doorsworth {
namespace {

using engine::Key;

// The navigator, the prompt and the pause panel on the shipped main menu and room scene.
class MenusTest : public testing::RoadFixture {
protected:
    // The text for no menu lets a failed comparison print a name where there is no object to ask.
    static std::string CurrentName() {
        engine::GameObject* menu = Menus::Instance().CurrentMenu();
        return menu != nullptr ? menu->Name() : std::string("(none)");
    }
    // Counts the menu clicks in the whole recording, so a test that wants the clicks of one step
    // takes the count before it and compares.
    static std::size_t Clicks() {
        const auto& plays = engine::AudioEngine::Instance().Recorder()->Plays();
        return static_cast<std::size_t>(std::ranges::count_if(plays, [](const auto& play) {
            return play.clip.find("MenuClick") != std::string::npos;
        }));
    }
    // The room scene of a campaign floor, opened straight as the developer start does.
    void OpenRoomScene() {
        BootToMainMenu();
        GameProgression& progression = GameProgression::Instance();
        progression.LoadProgression(1);
        progression.CurrentGameInfo().ForceLevel(1);
        Menus::GotoScene(Constants::SceneGame);
        ASSERT_TRUE(StepUntilAlone(Constants::SceneGame)) << Active();
        harness->Step(2);
    }
};

TEST_F(MenusTest, BackInTheMainMenuAsksToQuitAndNoRestoresThePanel) {
    BootToMainMenu();
    // Nothing lies under the main menu panel, so Escape asks to quit where it would otherwise go
    // back.
    EXPECT_FALSE(Menus::Instance().CanGoBack());
    Script().Press(Key::Escape);
    harness->Step(3);
    ASSERT_EQ(CurrentName(), "PromptModalPanel");
    // The prompt lies on top of the panel, which waits in PreviousMenus; answering "No" takes it
    // out again and the list is empty.
    ASSERT_EQ(Menus::Instance().PreviousMenus().size(), 1u);
    EXPECT_EQ(Menus::Instance().PreviousMenus().back()->Name(), "MainMenuPanel");
    GenericPromptPanel* prompt = GenericPromptPanel::GetInstance();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->question->text, Loc::Instance().Get("QuitQuestion"));
    EXPECT_EQ(prompt->button1Text->text, Loc::Instance().Get("NoButton"));
    EXPECT_EQ(prompt->button2Text->text, Loc::Instance().Get("YesButton"));
    EXPECT_FALSE(prompt->button3->Object().ActiveSelf());
    EXPECT_FALSE(prompt->iconImage->Object().ActiveSelf());

    // Enter answers the first button, "No", which the panel selected for the keyboard.
    const std::size_t clicks = Clicks();
    Script().Press(Key::Return);
    harness->Step(3);
    EXPECT_EQ(CurrentName(), "MainMenuPanel");
    EXPECT_TRUE(Menus::Instance().PreviousMenus().empty());
    EXPECT_FALSE(prompt->Object().ActiveSelf());
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_FALSE(engine::Engine::QuitRequested());
}

TEST_F(MenusTest, APromptIsAnsweredWithKeysMouseOrGamepad) {
    enum class Way { Key, Mouse, Pad };
    for (Way way : {Way::Key, Way::Mouse, Way::Pad}) {
        BootToMainMenu();
        // The prompt is opened by a direct call, so that only the way of answering differs between
        // the rounds.
        Menus::Instance().ShowQuitGamePopup();
        harness->Step(2);
        GenericPromptPanel* prompt = GenericPromptPanel::GetInstance();
        ASSERT_NE(prompt, nullptr);
        switch (way) {
        case Way::Key:
            Script().Press(Key::Return);
            break;
        case Way::Pad:
            Script().PressPad(engine::GamepadButton::A);
            break;
        case Way::Mouse: {
            const auto rect =
                prompt->button1->Object().GetComponent<engine::RectTransform>()->ScreenRect();
            // The rectangle can be missing, and the click below reads its fields: it aims at the
            // middle, x + w / 2 and y + h / 2.
            ASSERT_TRUE(rect);
            Script().Click({rect->x + rect->w / 2, rect->y + rect->h / 2});
            break;
        }
        }
        harness->Step(4);
        EXPECT_EQ(CurrentName(), "MainMenuPanel") << static_cast<int>(way);
        EXPECT_FALSE(prompt->Object().ActiveSelf()) << static_cast<int>(way);
        EXPECT_FALSE(engine::Engine::QuitRequested());
        // Leaves the main menu, so the next way of answering gets its own boot and its own prompt.
        harness->LoadScene("Boot");
    }
}

TEST_F(MenusTest, YesOnTheQuitPromptEndsTheGame) {
    BootToMainMenu();
    Menus::Instance().ShowQuitGamePopup();
    harness->Step(2);
    // "No" is selected first, so one move to the right reaches "Yes". The wait keeps the two keys
    // in separate frames, as a move and a confirmation in the same frame only move.
    Script().Press(Key::RightArrow).Wait(1).Press(Key::Return);
    harness->Step(6);
    EXPECT_TRUE(engine::Engine::QuitRequested());
}

TEST_F(MenusTest, APromptShownAgainReplacesTheOneShownAndAfterASceneChangeIsMadeAgain) {
    BootToMainMenu();
    Menus::Instance().ShowQuitGamePopup();
    harness->Step();
    // Kept to show that the second popup fills the same panel again, with its own text and with
    // the second button hidden.
    GenericPromptPanel* first = GenericPromptPanel::GetInstance();
    Menus::Instance().DisplaySuperLevelPopup();
    harness->Step();
    EXPECT_EQ(GenericPromptPanel::GetInstance(), first);
    EXPECT_EQ(first->question->text, Loc::Instance().Get("SuperLevelUnlockMessage"));
    EXPECT_FALSE(first->button2->Object().ActiveSelf());
    // Still one level above the main menu panel, and only one prompt in the scene.
    EXPECT_EQ(Menus::Instance().PreviousMenus().size(), 1u);
    EXPECT_EQ(Menus::Instance().Items().size(), 1u);
    EXPECT_FALSE(Inputs::Enabled);
    // Nothing answers the prompt here, so the gameplay input it left off is turned on by hand
    // before the scene changes.
    Inputs::Enabled = true;

    Menus::GotoScene(Constants::SceneMainMenu);
    ASSERT_TRUE(StepUntilAlone(Constants::SceneMainMenu));
    GenericPromptPanel* second = GenericPromptPanel::GetInstance();
    ASSERT_NE(second, nullptr);
    // `first` is not read any more after the scene change; what counts is that there is a prompt
    // and that it hangs on the canvas of the new main menu.
    EXPECT_EQ(second->Object().Parent()->Name(), "Canvas");
}

TEST_F(MenusTest, APromptIsNeverPutOnALoadingScreen) {
    BootToMainMenu();
    Menus::GotoScene(Constants::SceneMainMenu);
    harness->Step(2); // the loading screen alone: the main menu is not loaded yet
    // Pins down the moment the test is about: with any other scene active, the null results below
    // would prove nothing.
    ASSERT_EQ(Active(), Constants::SceneTransition);
    EXPECT_EQ(GenericPromptPanel::FindPermanentCanvas(), nullptr);
    // With no canvas to live on, GetInstance gives null, so callers have to expect that during a
    // loading screen.
    EXPECT_EQ(GenericPromptPanel::GetInstance(), nullptr);
    ASSERT_TRUE(StepUntilAlone(Constants::SceneMainMenu));
    ASSERT_NE(GenericPromptPanel::FindPermanentCanvas(), nullptr);
    EXPECT_NE(GenericPromptPanel::FindPermanentCanvas()->Tag(), "Transition");
}

TEST_F(MenusTest, EscapeOpensThePauseMenuAndClosesItThroughPauseMenuClose) {
    OpenRoomScene();
    testing::EventRecorder recorder;
    EXPECT_EQ(Menus::Instance().CurrentMenu(), nullptr);
    Script().Press(Key::Escape);
    harness->Step(3);
    EXPECT_EQ(CurrentName(), "PauseMenu");
    EXPECT_EQ(recorder.Count("OnPauseMenuOpened"), 1u);
    // Opening the panel stops the game clock, yet the frames go on and the menu still reads its
    // input, as the second Escape below shows.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    // The arrows move the menu now, not Didoz.
    Script().Press(Key::LeftArrow);
    harness->Step(3);
    EXPECT_EQ(recorder.Count("OnLeft"), 0u);

    Script().Press(Key::Escape);
    harness->Step(3);
    EXPECT_EQ(Menus::Instance().CurrentMenu(), nullptr);
    EXPECT_EQ(recorder.Count("OnPauseMenuClosed"), 1u);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    // Closing hides the panel and does not destroy it: it can still be found under "Menus".
    EXPECT_FALSE(harness->Find("Menus")->FindChild("PauseMenu")->ActiveSelf());
}

TEST_F(MenusTest, AGamepadChoosesDoorsOnceALeanAndKeepsQuietUnderThePauseMenu) {
    OpenRoomScene();
    testing::EventRecorder recorder;
    using engine::GamepadAxis;
    Script().StickAxis(GamepadAxis::LeftX, 0.9f, 20).Wait(5).StickAxis(GamepadAxis::LeftX, 0.9f, 5);
    // The script leans for 20 frames, rests for 5 and leans for 5 more, 30 in all, so 35 steps
    // play it out. Two leans give two events, however long each one lasts.
    harness->Step(35);
    EXPECT_EQ(recorder.Count("OnRight"), 2u);
    Script().PressPad(engine::GamepadButton::DpadLeft);
    harness->Step(3);
    EXPECT_EQ(recorder.Count("OnLeft"), 1u);
    Script()
        .PressPad(engine::GamepadButton::Start)
        .Wait(2)
        .PressPad(engine::GamepadButton::DpadLeft);
    harness->Step(6);
    EXPECT_EQ(CurrentName(), "PauseMenu");
    // Still the one press from before the pause; the second d-pad press went to the menu.
    EXPECT_EQ(recorder.Count("OnLeft"), 1u);
}

TEST_F(MenusTest, ThePauseButtonOpensThePausePanelWhichHidesItUntilResumed) {
    OpenRoomScene();
    testing::EventRecorder recorder;
    engine::GameObject* button = harness->Find("PauseButton");
    ASSERT_NE(button, nullptr);
    // A fixed point on the screen that has to lie on the pause button; if the layout moves the
    // button, this must follow.
    Script().Click({1840.0f, 80.0f});
    harness->Step(4);
    EXPECT_EQ(CurrentName(), "PauseMenu");
    EXPECT_FALSE(button->ActiveSelf());
    // The click was the menu's, not a door's.
    EXPECT_EQ(recorder.Count("OnLeft") + recorder.Count("OnRight"), 0u);
    Script().Press(Key::Return); // "Resume", selected first
    harness->Step(4);
    EXPECT_EQ(Menus::Instance().CurrentMenu(), nullptr);
    EXPECT_TRUE(button->ActiveSelf());
    EXPECT_EQ(recorder.Count("OnPauseMenuClosed"), 1u);
}

TEST_F(MenusTest, MainMenuFromThePauseMenuLeavesTheStoppedGame) {
    OpenRoomScene();
    Script().PressPad(engine::GamepadButton::Start);
    harness->Step(3);
    ASSERT_EQ(CurrentName(), "PauseMenu");
    // Down to "Main menu", A to confirm: the game clock is stopped, the loading screen is not.
    Script().PressPad(engine::GamepadButton::DpadDown).Wait(1).PressPad(engine::GamepadButton::A);
    ASSERT_TRUE(StepUntilAlone(Constants::SceneMainMenu)) << Active();
    // The last entry of the road is the main menu itself, so the one before it tells which loading
    // display led there.
    EXPECT_EQ(road[road.size() - 2], Constants::SceneTransition);
    // The pause had set the scale to 0, and it must not stay so in the main menu.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(MenusTest, BackOnTheResultsPanelGoesToTheMainMenu) {
    OpenRoomScene();
    // A bare object with the results panel's name and the registering component is enough for Back
    // to lead to the main menu; no floor has to be played first.
    engine::GameObject& results = engine::GameObject::Create(
        Menus::RESULTS_MENU_PANEL, *engine::SceneManager::GetSceneByName(Constants::SceneGame));
    // Put together while inactive, so that it becomes the current menu at SetActive(true), when
    // the component is in place.
    results.SetActive(false);
    results.AddComponent<RegisterMenuOnEnable>();
    results.SetActive(true);
    ASSERT_EQ(CurrentName(), Menus::RESULTS_MENU_PANEL);
    EXPECT_TRUE(Menus::Instance().CanGoBack());
    Script().Press(Key::Backspace);
    ASSERT_TRUE(StepUntilAlone(Constants::SceneMainMenu)) << Active();
}

TEST_F(MenusTest, BackKeysDoNothingWhileGameplayInputIsOffButTheMenuStillMoves) {
    BootToMainMenu();
    testing::EventRecorder recorder;
    // Switches off gameplay input only. Escape and B would otherwise open the quit prompt, while
    // the down arrow still moves the selection from 0 to 1.
    Inputs::Enabled = false;
    Script()
        .Press(Key::Escape)
        .Wait(1)
        .PressPad(engine::GamepadButton::B)
        .Wait(1)
        .Press(Key::DownArrow);
    harness->Step(8);
    EXPECT_EQ(CurrentName(), "MainMenuPanel");
    EXPECT_EQ(recorder.Count("OnMenuDown"), 1u);
    EXPECT_EQ(Menus::Instance().SelectedIndex(), 1);
}

TEST_F(MenusTest, AHeldArrowRepeatsFourTimesInASecond) {
    BootToMainMenu();
    testing::EventRecorder recorder;
    Script().Hold(Key::DownArrow, 60).Release(Key::DownArrow);
    harness->Step(60);
    // Four moves in 60 frames are one in 15 on average, a quarter of a second at 60 frames a
    // second.
    EXPECT_EQ(recorder.Count("OnMenuDown"), 4u);
    harness->Step(30);
    // The key was released at the end of the hold, so 30 more frames must add no move.
    EXPECT_EQ(recorder.Count("OnMenuDown"), 4u);
}

TEST_F(MenusTest, DownAndEnterInOneFrameOnlyMoveDown) {
    BootToMainMenu();
    testing::EventRecorder recorder;
    // Raw events with no wait between them, so both keys go down in the same frame.
    Script()
        .Event(engine::InputEvent::KeyDownEvent(Key::DownArrow))
        .Event(engine::InputEvent::KeyDownEvent(Key::Return));
    harness->Step(2);
    EXPECT_EQ(recorder.Count("OnMenuDown"), 1u);
    // The Enter of that frame is dropped, not kept for the next one: neither a confirmation nor a
    // new game follows.
    EXPECT_EQ(recorder.Count("OnPressSelectedButton"), 0u);
    EXPECT_EQ(recorder.Count("OnNewGame"), 0u);
}

TEST_F(MenusTest, OnlyTheUnloadingOfThePlainLoadingScreenKeepsTheNavigation) {
    struct Case {
        const char* scene;
        bool kept;
    };
    for (const Case& c : {Case{"TransitionScreen", true}, Case{"TransitionMap", false},
                          Case{"Game", false}, Case{"MainMenu", false}}) {
        BootToMainMenu();
        // The scene is made on the spot and unloaded at once, so the cases differ in nothing but
        // its name.
        engine::SceneManager::CreateScene(c.scene);
        engine::SceneManager::UnloadSceneAsync(c.scene);
        harness->Step();
        EXPECT_EQ(Menus::Instance().CurrentMenu() != nullptr, c.kept) << c.scene;
        harness->LoadScene("Boot");
    }
}

TEST_F(MenusTest, TheTvRemoteArmsOnATouchRepeatsWhenHeldAndReArmsWhenLifted) {
    // Set before the boot, because the input component that comes up depends on the platform; the
    // ASSERT makes sure it is the remote's.
    engine::Platform::SetOverride(engine::PlatformId::TvOS);
    BootToMainMenu();
    ASSERT_NE(harness->Find("InputMenu")->GetComponent<InputMenuAppleTV>(), nullptr);
    testing::EventRecorder recorder;
    using engine::GamepadAxis;
    // The touch lands (the first reading is its origin), then slides down and stays there for
    // 1.2 s: one move at once, then repeats every 0.18 s after the first 0.6 s.
    Script().StickAxis(GamepadAxis::LeftY, 0.3f, 1).StickAxis(GamepadAxis::LeftY, 0.9f, 72);
    harness->Step(20);
    // 20 frames are a third of a second, less than the 0.6 s before the first repeat, so only the
    // first move has happened.
    EXPECT_EQ(recorder.Count("OnMenuDown"), 1u);
    harness->Step(54);
    const std::size_t held = recorder.Count("OnMenuDown");
    // Counted from the first move, repeats at 0.6, 0.78, 0.96 and 1.14 s fit into the 1.2 s and
    // make five moves. Four are accepted too, as the last repeat falls close to the end of the
    // touch.
    EXPECT_GE(held, 4u);
    EXPECT_LE(held, 5u);
    EXPECT_EQ(recorder.Count("OnMenuUp"), 0u);
    // Lifted and touched again: it moves again at once.
    Script().Wait(2).StickAxis(GamepadAxis::LeftY, 0.3f, 1).StickAxis(GamepadAxis::LeftY, -0.9f, 5);
    harness->Step(10);
    // A negative LeftY moves up and a positive one down. The five frames are far too short for a
    // repeat, so exactly one move is expected.
    EXPECT_EQ(recorder.Count("OnMenuUp"), 1u);
    // The remote's click confirms: Play.
    Script().PressPad(engine::GamepadButton::A);
    harness->Step(2);
    EXPECT_EQ(recorder.Count("OnPressSelectedButton"), 1u);
}

TEST_F(MenusTest, AGamepadAloneWorksTheMainMenu) {
    BootToMainMenu();
    testing::EventRecorder recorder;
    // The stick leans down once (one move), the d-pad comes back up, B asks to quit.
    Script()
        .StickAxis(engine::GamepadAxis::LeftY, 0.8f, 10)
        .Wait(2)
        .PressPad(engine::GamepadButton::DpadUp);
    // Ten frames of leaning, two of waiting and the press fit into 16 steps.
    harness->Step(16);
    EXPECT_EQ(recorder.Count("OnMenuDown"), 1u);
    EXPECT_EQ(recorder.Count("OnMenuUp"), 1u);
    // The stick took the selection from 0 to 1 and the d-pad brought it back.
    EXPECT_EQ(Menus::Instance().SelectedIndex(), 0);
    Script().PressPad(engine::GamepadButton::B);
    harness->Step(3);
    // B opens the same prompt as Escape does on the keyboard.
    EXPECT_EQ(CurrentName(), "PromptModalPanel");
}

} // namespace
} // namespace doorsworth
