/*
 * Checks how queued input events become the per-frame answers a game asks for: keys, axes, mouse,
 * touches and gamepads. Events enter through Push and count only from the next BeginFrame, so the
 * fixture's Frame does both in that order and the tests read the state afterwards. Presses,
 * releases, wheel turns and ended touches last a single frame, while held keys and buttons carry
 * over until a release arrives. Later steps of a test therefore build on what its earlier frames
 * left held.
 */
#include "engine/input/InputState.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using T = InputEvent::Type;

class InputStateTest : public ::testing::Test {
protected:
    // Pushes the events and begins the frame that sees them.
    void Frame(std::initializer_list<InputEvent> events = {}) {
        for (const auto& e : events) {
            state.Push(e);
        }
        state.BeginFrame();
    }
    // gtest builds a new fixture for each test, so nothing held in one test leaks into the next.
    InputState state;
};

TEST_F(InputStateTest, KeyIsDownForOneFrameAndHeldUntilReleased) {
    Frame({InputEvent::KeyDownEvent(Key::LeftArrow)});
    EXPECT_TRUE(state.GetKeyDown(Key::LeftArrow));
    EXPECT_TRUE(state.GetKey(Key::LeftArrow));
    // The key is already held, so repeated down events must not count as new presses, however many
    // frames they go on for.
    for (int i = 0; i < 100; ++i) {
        Frame({InputEvent::KeyDownEvent(Key::LeftArrow)}); // key repeat from the OS
        EXPECT_FALSE(state.GetKeyDown(Key::LeftArrow));
        EXPECT_TRUE(state.GetKey(Key::LeftArrow));
    }
    Frame({InputEvent::KeyUpEvent(Key::LeftArrow)});
    EXPECT_TRUE(state.GetKeyUp(Key::LeftArrow));
    EXPECT_FALSE(state.GetKey(Key::LeftArrow));
    Frame();
    EXPECT_FALSE(state.GetKeyUp(Key::LeftArrow));
}

// Both edges are reported for the one frame while the held state already shows the end result.
// Looking only at whether the key is held at the start of a frame would lose such a quick tap.
TEST_F(InputStateTest, PressAndReleaseBetweenTwoFramesIsStillSeen) {
    Frame({InputEvent::KeyDownEvent(Key::Return), InputEvent::KeyUpEvent(Key::Return)});
    EXPECT_TRUE(state.GetKeyDown(Key::Return));
    EXPECT_TRUE(state.GetKeyUp(Key::Return));
    EXPECT_FALSE(state.GetKey(Key::Return));
}

TEST_F(InputStateTest, EventsPushedAfterTheFrameBeganWaitForTheNextFrame) {
    Frame();
    // Pushed directly rather than through Frame, because Frame would begin the next frame at once
    // and hide the wait being tested.
    state.Push(InputEvent::KeyDownEvent(Key::Space));
    EXPECT_FALSE(state.GetKeyDown(Key::Space));
    Frame();
    EXPECT_TRUE(state.GetKeyDown(Key::Space));
}

TEST_F(InputStateTest, ArrowKeysDriveTheAxes) {
    Frame({InputEvent::KeyDownEvent(Key::LeftArrow), InputEvent::KeyDownEvent(Key::UpArrow)});
    EXPECT_EQ(state.GetAxisRaw("Horizontal"), -1.0f);
    EXPECT_EQ(state.GetAxisRaw("Vertical"), 1.0f);
    // Left and up are still held from the frame before; only right is new, so the horizontal sum
    // is -1 + 1 = 0.
    Frame({InputEvent::KeyDownEvent(Key::RightArrow)});
    EXPECT_EQ(state.GetAxisRaw("Horizontal"), 0.0f); // both held cancel out
    Frame({InputEvent::KeyUpEvent(Key::LeftArrow), InputEvent::KeyUpEvent(Key::UpArrow)});
    // Right was never released, so letting go of left brings its +1 back without a new press.
    EXPECT_EQ(state.GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_EQ(state.GetAxisRaw("Vertical"), 0.0f);
    // An axis name without a binding reads as zero instead of failing.
    EXPECT_EQ(state.GetAxisRaw("Jump"), 0.0f);
}

TEST_F(InputStateTest, StickAxisHasADeadZoneAndReadsUpAsPositive) {
    struct Case {
        GamepadAxis axis;
        float stick;
        const char* name;
        float expected;
    };
    const Case cases[] = {
        {GamepadAxis::LeftX, 0.0f, "Horizontal", 0.0f},
        {GamepadAxis::LeftX, 0.05f, "Horizontal", 0.0f}, // drift of a worn stick
        {GamepadAxis::LeftX, -0.2f, "Horizontal", 0.0f},
        {GamepadAxis::LeftX, 0.6f, "Horizontal", 0.5f},
        {GamepadAxis::LeftX, -1.0f, "Horizontal", -1.0f},
        {GamepadAxis::LeftY, -1.0f, "Vertical", 1.0f}, // pushed away from the player
        {GamepadAxis::LeftY, 0.6f, "Vertical", -0.5f},
        {GamepadAxis::LeftY, 0.1f, "Vertical", 0.0f},
    };
    Frame({InputEvent::Pad(T::GamepadAdded, 3)});
    for (const Case& c : cases) {
        // Axis events carry the id of the pad added above; each case reads back only the axis it
        // has just set.
        Frame({InputEvent::PadAxis(3, c.axis, c.stick)});
        EXPECT_NEAR(state.GetAxisRaw(c.name), c.expected, 1e-6) << c.name << " " << c.stick;
    }
}

TEST_F(InputStateTest, DpadDrivesTheAxesAndAPadThatLeavesStopsCounting) {
    // The removal comes with no button-up events, so the pad's held buttons have to go with it, or
    // the axes would stay stuck at -1.
    Frame({InputEvent::PadButton(T::GamepadButtonDown, 1, GamepadButton::DpadLeft),
           InputEvent::PadButton(T::GamepadButtonDown, 1, GamepadButton::DpadDown)});
    EXPECT_EQ(state.GetAxisRaw("Horizontal"), -1.0f);
    EXPECT_EQ(state.GetAxisRaw("Vertical"), -1.0f);
    Frame({InputEvent::Pad(T::GamepadRemoved, 1)});
    EXPECT_EQ(state.GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_EQ(state.GamepadCount(), 0);
}

TEST_F(InputStateTest, PadButtonsStandInForTheRemoteJoystickButtons) {
    struct Case {
        GamepadButton pad;
        int joystick;
    };
    const Case cases[] = {{GamepadButton::A, JOYSTICK_BUTTON_SELECT},
                          {GamepadButton::X, JOYSTICK_BUTTON_PLAY_PAUSE},
                          {GamepadButton::B, JOYSTICK_BUTTON_MENU},
                          {GamepadButton::Back, JOYSTICK_BUTTON_MENU}};
    // B and Back share one joystick button. Each case lets go before the next begins, so the
    // second of them is again a fresh press.
    for (const Case& c : cases) {
        Frame({InputEvent::PadButton(T::GamepadButtonDown, 0, c.pad)});
        EXPECT_TRUE(state.GetJoystickButtonDown(c.joystick)) << c.joystick;
        EXPECT_TRUE(state.GetJoystickButton(c.joystick));
        Frame();
        EXPECT_FALSE(state.GetJoystickButtonDown(c.joystick));
        Frame({InputEvent::PadButton(T::GamepadButtonUp, 0, c.pad)});
        EXPECT_TRUE(state.GetJoystickButtonUp(c.joystick));
        EXPECT_FALSE(state.GetJoystickButton(c.joystick));
    }
    // Y has no counterpart, so none of the button numbers 0 to 19 may report a press.
    Frame({InputEvent::PadButton(T::GamepadButtonDown, 0, GamepadButton::Y)});
    for (int b = 0; b < 20; ++b) {
        EXPECT_FALSE(state.GetJoystickButtonDown(b)) << b;
    }
}

TEST_F(InputStateTest, MouseButtonsAndPointer) {
    Frame({InputEvent::Mouse(T::MouseMove, {10, 20})});
    EXPECT_EQ(state.MousePosition(), (ScreenPoint{10, 20}));
    // A button event carries its own position, so the pointer follows it even without a move event
    // in between.
    Frame({InputEvent::Mouse(T::MouseButtonDown, {30, 40})});
    EXPECT_TRUE(state.GetMouseButtonDown(0));
    EXPECT_TRUE(state.GetMouseButton(0));
    EXPECT_EQ(state.MousePosition(), (ScreenPoint{30, 40}));
    Frame({InputEvent::Mouse(T::MouseButtonUp, {50, 40})});
    EXPECT_TRUE(state.GetMouseButtonUp(0));
    EXPECT_FALSE(state.GetMouseButton(0));
    EXPECT_FALSE(state.GetMouseButtonDown(7));
    // The wheel's notches of one frame add up, and are gone the next frame.
    Frame({InputEvent::Wheel(1.0f), InputEvent::Wheel(2.0f)});
    EXPECT_EQ(state.MouseWheel(), 3.0f);
    Frame({});
    EXPECT_EQ(state.MouseWheel(), 0.0f);
}

// The first finger down also acts as mouse button 0 and moves the pointer. An ended touch stays
// listed for the frame that reports it and is dropped at the next, which is why finger 9 is still
// at index 1 when it ends but gone from the count when finger 7 lifts.
TEST_F(InputStateTest, TouchPhasesAndTheFirstFingerAsMouse) {
    Frame({InputEvent::Finger(T::TouchDown, 7, {100, 200})});
    ASSERT_EQ(state.TouchCount(), 1);
    EXPECT_EQ(state.GetTouch(0).fingerId, 7);
    EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(state.GetMouseButtonDown(0));
    EXPECT_EQ(state.MousePosition(), (ScreenPoint{100, 200}));

    Frame();
    EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Stationary);

    // A second finger: a touch of its own, but neither a new press nor the pointer.
    Frame({InputEvent::Finger(T::TouchDown, 9, {900, 200}),
           InputEvent::Finger(T::TouchMove, 7, {150, 200})});
    ASSERT_EQ(state.TouchCount(), 2);
    EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(state.GetTouch(1).fingerId, 9);
    EXPECT_EQ(state.GetTouch(1).phase, TouchPhase::Began);
    EXPECT_FALSE(state.GetMouseButtonDown(0));
    EXPECT_EQ(state.MousePosition(), (ScreenPoint{150, 200}));

    Frame({InputEvent::Finger(T::TouchUp, 9, {900, 200})});
    EXPECT_EQ(state.GetTouch(1).phase, TouchPhase::Ended);
    EXPECT_TRUE(state.GetMouseButton(0));

    Frame({InputEvent::Finger(T::TouchUp, 7, {160, 210})});
    ASSERT_EQ(state.TouchCount(), 1);
    EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(state.GetMouseButtonUp(0));
    EXPECT_EQ(state.MousePosition(), (ScreenPoint{160, 210}));

    Frame();
    EXPECT_EQ(state.TouchCount(), 0);
}

TEST_F(InputStateTest, AFingerLeftOverBecomesTheMouseOnlyAtItsNextPress) {
    Frame({InputEvent::Finger(T::TouchDown, 1, {10, 10}),
           InputEvent::Finger(T::TouchDown, 2, {20, 20})});
    // Finger 1 was the mouse. Its lift releases the button, and finger 2, though still down, does
    // not take over: its move leaves the pointer at (10, 10).
    Frame({InputEvent::Finger(T::TouchUp, 1, {10, 10})});
    EXPECT_TRUE(state.GetMouseButtonUp(0));
    Frame({InputEvent::Finger(T::TouchMove, 2, {30, 30})});
    EXPECT_FALSE(state.GetMouseButton(0));
    EXPECT_EQ(state.MousePosition(), (ScreenPoint{10, 10}));
    Frame({InputEvent::Finger(T::TouchDown, 3, {40, 40})});
    EXPECT_TRUE(state.GetMouseButtonDown(0));
    // Indices are not tied to fingers: once finger 1 is dropped, finger 2 moves up to index 0.
    // Code that follows a finger has to compare fingerId.
    EXPECT_EQ(state.GetTouch(0).fingerId, 2);
    EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Stationary);
}

TEST_F(InputStateTest, BadIndicesAndUnknownFingersAreHarmless) {
    // Finger 5 never went down, so its move and its lift must not create a touch. The unknown key
    // and mouse button 12 must not mark anything as held either.
    Frame({InputEvent::Finger(T::TouchMove, 5, {1, 1}), InputEvent::Finger(T::TouchUp, 5, {1, 1}),
           InputEvent::KeyDownEvent(Key::Unknown),
           InputEvent::Mouse(T::MouseButtonDown, {0, 0}, 12)});
    EXPECT_EQ(state.TouchCount(), 0);
    // An index past the end gives back a touch with fingerId 0, which is also a possible real id,
    // so TouchCount has to be asked first.
    EXPECT_EQ(state.GetTouch(3).fingerId, 0);
    EXPECT_FALSE(state.GetKey(Key::Unknown));
    EXPECT_FALSE(state.GetMouseButton(0));
}

} // namespace
} // namespace engine
