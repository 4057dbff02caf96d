/*
 * Checks that scripted input reaches the input state in the right frames. Calls on the script
 * queue actions that play one after another, and each Frame call advances the script and then lets
 * the state take in what it produced. The tests count frames to pin down when a press, a move or a
 * release shows.
 */
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

class InputScriptTest : public ::testing::Test {
protected:
    // The order matters: the script's events must be pushed before BeginFrame, or they would show
    // one frame late.
    void Frame() {
        script.Step();
        state.BeginFrame();
    }
    // Declared before the script, which is built from it; members are initialised in this order.
    InputState state;
    InputScript script{state};
};

TEST_F(InputScriptTest, PressGoesDownInTheNextFrameAndUpAfterIt) {
    script.Press(Key::LeftArrow).Press(Key::RightArrow);
    std::vector<std::pair<bool, bool>> seen;
    for (int i = 0; i < 4; ++i) {
        Frame();
        seen.emplace_back(state.GetKeyDown(Key::LeftArrow), state.GetKeyDown(Key::RightArrow));
    }
    // A press takes two frames, down and then up, so the second key goes down in frame 3.
    EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{
                        {true, false}, {false, false}, {false, true}, {false, false}}));
    EXPECT_TRUE(script.Done());
}

TEST_F(InputScriptTest, HoldKeepsTheKeyDownUntilReleased) {
    script.Hold(Key::DownArrow, 30).Release(Key::DownArrow);
    int downs = 0;
    int held = 0;
    // Ten frames more than the hold, so a late release would push the count past 30.
    for (int i = 0; i < 40; ++i) {
        Frame();
        downs += state.GetKeyDown(Key::DownArrow);
        held += state.GetKey(Key::DownArrow);
    }
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(held, 30);
}

TEST_F(InputScriptTest, TapIsATouchAndAClickAtThePoint) {
    script.TapAt(539.9f);
    Frame();
    EXPECT_TRUE(state.GetMouseButtonDown(0));
    ASSERT_EQ(state.TouchCount(), 1);
    EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Began);
    Frame();
    EXPECT_TRUE(state.GetMouseButtonUp(0));
    EXPECT_FLOAT_EQ(state.MousePosition().x, 539.9f);
}

TEST_F(InputScriptTest, SwipeMovesTheFingerAndReleasesAtTheEnd) {
    // The wait takes frames 1 and 2 and the finger lands in frame 3. It then covers 300 units in 3
    // steps of 100: 800, 700, and 600 with the release in frame 6.
    script.Wait(2).Swipe({900, 500}, {600, 500}, 3);
    Frame();
    Frame();
    EXPECT_FALSE(state.GetMouseButton(0));
    Frame();
    EXPECT_TRUE(state.GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(state.MousePosition().x, 900.0f);
    Frame();
    EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(state.MousePosition().x, 800.0f);
    Frame();
    Frame();
    EXPECT_TRUE(state.GetMouseButtonUp(0));
    EXPECT_FLOAT_EQ(state.MousePosition().x, 600.0f);
    EXPECT_TRUE(script.Done());
}

TEST_F(InputScriptTest, StickAndPadButtons) {
    script.StickAxis(GamepadAxis::LeftX, 0.1f, 2).StickAxis(GamepadAxis::LeftX, 0.2f, 1);
    script.PressPad(GamepadButton::A);
    std::vector<float> axis;
    for (int i = 0; i < 4; ++i) {
        Frame();
        axis.push_back(state.GetAxisRaw("Horizontal"));
    }
    EXPECT_EQ(axis, (std::vector<float>{0.0f, 0.0f, 0.0f, 0.0f})); // inside the dead zone
    // The stick actions use up three frames, so the button goes down in the fourth, the last one
    // run.
    EXPECT_TRUE(state.GetJoystickButtonDown(JOYSTICK_BUTTON_SELECT));
}

} // namespace
} // namespace engine
