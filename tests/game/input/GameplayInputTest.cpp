/*
 * Plays scripted keys, mouse moves, touches and remote axis values through the engine's input
 * system and checks which left and right commands come out. A test typically puts one input
 * component on `object`, queues events on the script and calls Play, which steps the harness until
 * the script is done. The recorder collects what reaches the hub, and Commands picks the two
 * directions out of it. Queuing alone does nothing: events meet whatever platform, menu query and
 * `Inputs::Enabled` value hold while Play runs. Recorded events pile up until the recorder is
 * cleared, so some tests compare a running list.
 */
#include "input/InputAppleTV.h"
#include "input/InputKeyboard.h"
#include "input/InputMouse.h"
#include "input/Inputs.h"
#include "support/FreshState.h"

#include "core/GameEventManager.h"
#include "support/EventRecorder.h"

#include "engine/app/Engine.h"
#include "engine/harness/Harness.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace doorsworth {
namespace {

using engine::ScreenPoint;

// One input component on an object of a fresh scene, scripted input, and a record of what
// reached the hub. The screen is a portrait phone's, 1080 pixels wide.
class GameplayInputTest : public ::testing::Test {
protected:
    // First, so that it is the last to go.
    testing::FreshState fresh;

    void SetUp() override {
        harness = std::make_unique<engine::Harness>();
        engine::Engine::AddSystem(inputSystem, engine::InputSystem::ORDER);
        // The script is reached through a static call and is shared by all tests, so events left
        // by an earlier one must go before this test queues its own.
        Script().Clear();
        engine::Platform::SetOverride(engine::PlatformId::Standalone);
        engine::Screen::SetSize({1080, 1920});
        Inputs::SetMenuOpenQuery(nullptr);
        engine::SceneManager::CreateScene("Game");
        object = &engine::GameObject::Create("Scene");
        recorder = std::make_unique<testing::EventRecorder>();
    }

    // The harness is reset by hand because members are destroyed in reverse order, which would
    // take `inputSystem`, registered in SetUp, before the harness. The menu query is static too,
    // so one set by a test is cleared here and does not reach the next.
    void TearDown() override {
        recorder.reset();
        harness.reset();
        Script().Clear();
        Inputs::SetMenuOpenQuery(nullptr);
    }

    static engine::InputScript& Script() { return engine::InputSystem::Script(); }

    // Runs until the script is played out, and a frame more.
    void Play() {
        harness->StepUntil([] { return Script().Done(); }, 1000);
        harness->Step();
    }

    // Keeps the order of publishing and leaves out any other event, so tests can compare whole
    // lists.
    std::vector<std::string> Commands() const {
        std::vector<std::string> commands;
        for (const std::string& e : recorder->Events()) {
            if (e == "OnLeft()" || e == "OnRight()") {
                commands.push_back(e);
            }
        }
        return commands;
    }

    // A 200 x 200 UI element in the top-left corner that catches the pointer.
    void AddUiCorner() {
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        auto& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& button = engine::GameObject::Create("PauseButton", &canvas);
        auto& rect = button.AddComponent<engine::RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta({200, 200});
        button.AddComponent<engine::Image>();
    }

    std::unique_ptr<engine::Harness> harness;
    engine::InputSystem inputSystem;
    std::unique_ptr<testing::EventRecorder> recorder;
    // Belongs to the scene and is created anew in SetUp; the fixture does not delete it.
    engine::GameObject* object = nullptr;
};

const std::vector<std::string> NONE{};
const std::vector<std::string> LEFT{"OnLeft()"};
const std::vector<std::string> RIGHT{"OnRight()"};

TEST_F(GameplayInputTest, KeyboardPublishesAtTheMomentAKeyGoesDown) {
    object->AddComponent<InputKeyboard>();
    // The key stays down for 180 frames, yet one command is expected, so the component must react
    // to the key going down and not to its being held.
    Script().Hold(engine::Key::LeftArrow, 180).Release(engine::Key::LeftArrow).Wait(2);
    Play();
    EXPECT_EQ(Commands(), LEFT) << "a held key publishes once";

    recorder->Clear();
    Script().Press(engine::Key::RightArrow).Wait(1).Press(engine::Key::LeftArrow);
    Play();
    EXPECT_EQ(Commands(), (std::vector<std::string>{"OnRight()", "OnLeft()"}));

    recorder->Clear();
    engine::InputEvent both[] = {engine::InputEvent::KeyDownEvent(engine::Key::RightArrow),
                                 engine::InputEvent::KeyDownEvent(engine::Key::LeftArrow)};
    // No Wait stands between the two events, so both arrive in one frame. Right is queued first
    // and still loses, and it must not be published as a second command.
    Script().Event(both[0]).Event(both[1]);
    Play();
    EXPECT_EQ(Commands(), LEFT) << "both arrows in one frame count as left";
}

TEST_F(GameplayInputTest, TheLettersAndTheKeypadChooseDoorsLikeTheArrows) {
    object->AddComponent<InputKeyboard>();
    using engine::Key;
    const struct {
        Key key;
        // A reference is enough here because the three lists live at namespace level and outlast
        // the table.
        const std::vector<std::string>& expected;
    } cases[] = {{Key::A, LEFT},        {Key::D, RIGHT}, {Key::Keypad4, LEFT},
                 {Key::Keypad6, RIGHT}, {Key::W, NONE},  {Key::Keypad8, NONE}};
    for (const auto& c : cases) {
        recorder->Clear();
        Script().Press(c.key).Wait(1);
        Play();
        EXPECT_EQ(Commands(), c.expected) << engine::KeyName(c.key);
    }
    recorder->Clear();
    // Ctrl goes down first and comes up only after the press of A has had its frame, so A arrives
    // while Ctrl is held.
    Script().Event(engine::InputEvent::KeyDownEvent(Key::LeftControl)).Press(Key::A).Wait(1);
    Script().Release(Key::LeftControl);
    Play();
    EXPECT_EQ(Commands(), NONE) << "Ctrl+A is a shortcut, not a door";
}

TEST_F(GameplayInputTest, KeyboardIsSilentWhileInputIsOffOrAMenuIsOpen) {
    object->AddComponent<InputKeyboard>();
    Inputs::Enabled = false;
    Script().Press(engine::Key::LeftArrow).Wait(1);
    Play();
    // Input is switched back on before the menu query is set, so in the second half only the open
    // menu can silence the key. The recorder is not cleared in between, and the one check at the
    // end covers both halves.
    Inputs::Enabled = true;
    Inputs::SetMenuOpenQuery([] { return true; });
    Script().Press(engine::Key::RightArrow).Wait(1);
    Play();
    EXPECT_EQ(Commands(), NONE);
}

// Positions are in screen pixels. With a width of 1080 the halves meet at x = 540.
struct PointerCase {
    const char* name;
    ScreenPoint from;
    ScreenPoint to;
    int frames; // between press and release, at 60 frames a second
    std::vector<std::string> expected;
};

class MouseGestureTest : public GameplayInputTest,
                         public ::testing::WithParamInterface<PointerCase> {};

TEST_P(MouseGestureTest, ReleaseTurnsIntoACommandByItsMovementAndPlace) {
    object->AddComponent<InputMouse>();
    const PointerCase& c = GetParam();
    // A case without movement and at most one frame long is played as a click; the rest are drags,
    // which spread the movement over the given frames.
    if (c.frames <= 1 && c.from == c.to) {
        Script().Click(c.from, c.frames);
    } else {
        Script().Drag(c.from, c.to, c.frames);
    }
    Play();
    EXPECT_EQ(Commands(), c.expected);
}

// From 1000 to 850 is 150 pixels to the left, enough for a swipe, while exactly 100 is neither
// swipe nor click. At 60 frames a second, 181 frames are just over three seconds. The vertical
// case moves 1300 pixels down but only 50 sideways, so it counts as a click on the left half.
INSTANTIATE_TEST_SUITE_P(
    Gestures, MouseGestureTest,
    ::testing::Values(
        // A swipe counts by its direction, whichever half of the screen it is on.
        PointerCase{"SwipeLeftOnTheRightHalf", {1000, 900}, {850, 900}, 30, LEFT},
        PointerCase{"SwipeRightOnTheLeftHalf", {100, 900}, {250, 700}, 30, RIGHT},
        PointerCase{"ExactlyTheSwipeDistanceIsNothing", {700, 900}, {600, 900}, 10, NONE},
        PointerCase{"SwipeOfThreeSecondsOrMoreIsNothing", {1000, 900}, {850, 900}, 181, NONE},
        PointerCase{"VerticalMovementIsIgnored", {300, 200}, {350, 1500}, 20, LEFT},
        PointerCase{"ClickJustLeftOfTheMiddle", {539.9f, 900}, {539.9f, 900}, 1, LEFT},
        PointerCase{"ClickOnTheMiddle", {540, 900}, {540, 900}, 1, RIGHT}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameplayInputTest, PressOverUiStartsNothingEvenWhenReleasedInThePlayArea) {
    object->AddComponent<InputMouse>();
    AddUiCorner();
    // Gives the new canvas and button a frame before the first press lands on them.
    harness->Step();
    // Both presses start inside the 200 x 200 corner. The drag ends 600 pixels to the right in the
    // play area, so it would be a right swipe if the press had counted.
    Script().Click({100, 100}).Wait(2).Drag({100, 100}, {700, 900}, 10);
    Play();
    EXPECT_EQ(Commands(), NONE);

    Script().Click({700, 900});
    Play();
    // The recorder was not cleared, so a single OnRight also shows that the earlier presses left
    // nothing behind and that the component still works.
    EXPECT_EQ(Commands(), RIGHT);
}

TEST_F(GameplayInputTest, TouchTapsAndSwipesGoThroughTheMouseSteps) {
    engine::Platform::SetOverride(engine::PlatformId::IPhone);
    object->AddComponent<InputMouse>();
    // The tap at x = 200 is on the left half and gives left. The swipe starts on that half too,
    // but its 400 pixels to the right decide the command.
    Script().TapAt(200, 900).Wait(2).Swipe({300, 900}, {700, 900}, 12);
    Play();
    EXPECT_EQ(Commands(), (std::vector<std::string>{"OnLeft()", "OnRight()"}));
}

TEST_F(GameplayInputTest, OnPhonesOnlyAFirstTouchThatJustBeganIsAValidPress) {
    engine::Platform::SetOverride(engine::PlatformId::Android);
    EXPECT_FALSE(InputMouse::IsValidInput()) << "no touch";
    Script().TouchDown(0, {500, 900});
    harness->Step();
    EXPECT_TRUE(InputMouse::IsValidInput());
    // No new event is queued, so the same finger is simply still down in this frame, and that no
    // longer counts as a press.
    harness->Step();
    EXPECT_FALSE(InputMouse::IsValidInput()) << "the first finger is held, not beginning";
}

TEST_F(GameplayInputTest, MouseLooksAtNothingWhileInputIsOff) {
    object->AddComponent<InputMouse>();
    Inputs::Enabled = false;
    Script().Click({100, 900});
    Play();
    // A press made while off is not pending once input is back.
    Inputs::Enabled = true;
    // Only the release is sent. Had the press been remembered, this would complete a click at x =
    // 100 and publish OnLeft.
    Script().Event(engine::InputEvent::Mouse(engine::InputEvent::Type::MouseButtonUp, {100, 900}));
    Play();
    EXPECT_EQ(Commands(), NONE);
}

class RemoteTest : public GameplayInputTest {
protected:
    void SetUp() override {
        // The base goes first: it creates `object` and sets the platform to Standalone, which the
        // next line replaces.
        GameplayInputTest::SetUp();
        engine::Platform::SetOverride(engine::PlatformId::TvOS);
        // The remote's touch surface reports its position as it is.
        engine::Input::State().SetDeadZone(0.0f);
        object->AddComponent<InputAppleTV>();
        // Queued here and so played ahead of the axis values a test adds, which means pad 0 is
        // known before it reports a position.
        Script().Event(engine::InputEvent::Pad(engine::InputEvent::Type::GamepadAdded, 0));
    }
    // Only queues the value and gives it a frame of its own, so the component can see each step.
    // Nothing happens until Play.
    void SetAxis(float value) {
        Script().Event(engine::InputEvent::PadAxis(0, engine::GamepadAxis::LeftX, value)).Wait(1);
    }
};

TEST_F(RemoteTest, OneCommandPerTouchWhenItCrossesTheThreshold) {
    SetAxis(0.0f);
    for (float h : {0.1f, 0.12f, 0.2f, 0.5f, 0.9f}) {
        SetAxis(h);
    }
    Play();
    EXPECT_EQ(Commands(), RIGHT);
    // Back at zero the touch is over and the next one may publish. The small -0.05 gives no
    // command of its own, and the whole movement to -0.9 adds just one OnLeft.
    for (float h : {0.0f, -0.05f, -0.3f, -0.9f}) {
        SetAxis(h);
    }
    Play();
    EXPECT_EQ(Commands(), (std::vector<std::string>{"OnRight()", "OnLeft()"}));
}

// The axis is already at 0.6 when the first value arrives and never passes zero, so even the
// further move to 0.8 publishes nothing.
TEST_F(RemoteTest, FirstTouchAfterTheSceneStartsNeedsTheAxisAtZeroFirst) {
    SetAxis(0.6f);
    SetAxis(0.8f);
    Play();
    EXPECT_EQ(Commands(), NONE);
}

TEST_F(RemoteTest, ReArmsWhileInputIsOff) {
    SetAxis(0.0f);
    SetAxis(0.5f);
    Play();
    ASSERT_EQ(Commands(), RIGHT);
    Inputs::Enabled = false;
    // A complete touch, from zero to 0.5, that would publish OnRight if input were on.
    SetAxis(0.0f);
    SetAxis(0.5f);
    Play();
    EXPECT_EQ(Commands(), RIGHT) << "nothing while off";
    Inputs::Enabled = true;
    // The touch made while input was off ended at 0.5. Going back to zero starts a new one, and
    // its move to -0.5 adds the single OnLeft expected below.
    SetAxis(0.0f);
    SetAxis(-0.5f);
    Play();
    EXPECT_EQ(Commands(), (std::vector<std::string>{"OnRight()", "OnLeft()"}));
}

} // namespace
} // namespace doorsworth
