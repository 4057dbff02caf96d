/*
 * Checks the step from SDL to the engine's input: SdlInput turns keyboard, mouse, touch and focus
 * events into InputState events, and SdlGamepads does the same for pads. Most tests fill in an
 * SDL_Event by hand, pass it to Handle and call BeginFrame before reading the state, because
 * translated events wait in the queue until then. The pad tests attach virtual joysticks and let
 * SDL produce the events itself. SDL is started once for the whole suite with the dummy video
 * driver, while the window, the state and the translator are new for each test.
 */
#include "sdl/SdlInput.h"
#include "sdl/SdlGamepads.h"
#include "support/ScopedEnv.h"

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace engine {
namespace {

class SdlInputTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // SDL reads the driver while it starts; the variable is put back at once.
        const testenv::ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
        // Hints go in ahead of SDL_Init, since one that SDL reads while starting would come too
        // late afterwards.
        SdlInput::ConfigureHints();
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_Quit(); }
    void SetUp() override {
        window = SDL_CreateWindow("input", 0, 0, 800, 600, 0);
        ASSERT_TRUE(window) << SDL_GetError();
    }
    void TearDown() override { SDL_DestroyWindow(window); }

    // Handle answers true for an event it deals with, and that includes one it takes only to drop
    // it.
    void Send(SDL_Event e) { EXPECT_TRUE(input.Handle(e)); }
    // This name hides the type engine::Key inside the fixture. Key::LeftArrow still works, because
    // a lookup before :: skips functions, but the type on its own has to be written engine::Key.
    SDL_Event Key(Uint32 type, SDL_Scancode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        return e;
    }
    // x and y are fractions of the window as SDL reports them, not pixels; windowID names the
    // window they belong to.
    SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.windowID = SDL_GetWindowID(window);
        return e;
    }

    SDL_Window* window = nullptr;
    // Declared before input, which is built from it: members are constructed in this order and
    // destroyed in reverse.
    InputState state;
    SdlInput input{state};
};

TEST_F(SdlInputTest, KeysMapByPosition) {
    struct Case {
        SDL_Scancode code;
        engine::Key key;
    };
    // SDL numbers the digit 0 after the 9, on the main row and on the keypad alike, so counting up
    // from 0 would give wrong keys. The cases for 0, keypad 0, 4 and 9 pin this down.
    const Case cases[] = {{SDL_SCANCODE_LEFT, Key::LeftArrow},
                          {SDL_SCANCODE_KP_ENTER, Key::KeypadEnter},
                          {SDL_SCANCODE_ESCAPE, Key::Escape},
                          {SDL_SCANCODE_BACKSPACE, Key::Backspace},
                          {SDL_SCANCODE_Q, Key::Q},
                          {SDL_SCANCODE_0, Key::Alpha0},
                          {SDL_SCANCODE_F12, Key::F12},
                          {SDL_SCANCODE_RETURN, Key::Return},
                          {SDL_SCANCODE_KP_0, Key::Keypad0},
                          {SDL_SCANCODE_KP_4, Key::Keypad4},
                          {SDL_SCANCODE_KP_9, Key::Keypad9}};
    for (const Case& c : cases) {
        EXPECT_EQ(SdlInput::KeyFromScancode(c.code), c.key) << c.code;
    }
    Send(Key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT));
    state.BeginFrame();
    EXPECT_TRUE(state.GetKeyDown(Key::RightArrow));
    Send(Key(SDL_KEYUP, SDL_SCANCODE_RIGHT));
    state.BeginFrame();
    EXPECT_TRUE(state.GetKeyUp(Key::RightArrow));
}

TEST_F(SdlInputTest, TouchesArePlacedOnTheScreenAndTheirMadeUpMouseEventsDropped) {
    // The id does not fit in 32 bits. SDL's ids can be arbitrarily large, so the engine sees a
    // small one handed out in their place, starting at 0.
    Send(Finger(SDL_FINGERDOWN, 12345678901LL, 0.25f, 0.5f));
    // SDL can make up mouse events from touches, marked by this mouse id. Passing this one on
    // would press the button a second time and pull the pointer away to x = 700.
    SDL_Event fake{};
    fake.type = SDL_MOUSEBUTTONDOWN;
    fake.button.which = SDL_TOUCH_MOUSEID;
    fake.button.button = SDL_BUTTON_LEFT;
    fake.button.x = 700;
    Send(fake);
    state.BeginFrame();
    ASSERT_EQ(state.TouchCount(), 1);
    EXPECT_EQ(state.GetTouch(0).fingerId, 0);
    // 0.25 of 800 is 200 and 0.5 of 600 is 300.
    EXPECT_EQ(state.GetTouch(0).position, (ScreenPoint{200, 300}));
    EXPECT_TRUE(state.GetMouseButtonDown(0));
    EXPECT_EQ(state.MousePosition(), (ScreenPoint{200, 300}));

    // Id 0 is still taken while the first finger is down, so this one gets 1.
    Send(Finger(SDL_FINGERDOWN, 99, 0.5f, 0.5f));
    Send(Finger(SDL_FINGERUP, 12345678901LL, 0.3f, 0.5f));
    state.BeginFrame();
    EXPECT_EQ(state.GetTouch(1).fingerId, 1);
    EXPECT_TRUE(state.GetMouseButtonUp(0));
    // The freed small id is handed out again.
    Send(Finger(SDL_FINGERDOWN, 7, 0.1f, 0.1f));
    state.BeginFrame();
    // The ended touch is gone and finger 99 has moved up to index 0, so the new finger sits at
    // index 1 although its id is 0.
    EXPECT_EQ(state.GetTouch(1).fingerId, 0);
}

TEST_F(SdlInputTest, MouseButtonsAndMotion) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 20;
    e.button.windowID = SDL_GetWindowID(window);
    Send(e);
    // SDL_Event is a union and the same one is reused here: windowID lies at the same place in the
    // button, motion and wheel events, so it carries over. A which of 0 marks a real mouse rather
    // than a touch.
    e.type = SDL_MOUSEMOTION;
    e.motion.which = 0;
    e.motion.x = 30;
    e.motion.y = 40;
    Send(e);
    // A natural-scrolling touchpad reports its turns flipped: up is still up.
    e.type = SDL_MOUSEWHEEL;
    e.wheel.which = 0;
    e.wheel.y = -1;
    // Flipped means the sign is turned round, so a y of -1 counts as +1.
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Send(e);
    state.BeginFrame();
    EXPECT_TRUE(state.GetMouseButtonDown(0));
    EXPECT_EQ(state.MousePosition(), (ScreenPoint{30, 40}));
    EXPECT_EQ(state.MouseWheel(), 1.0f);
    // A window event that has nothing to do with input is left to others: Handle answers false.
    SDL_Event other{};
    other.type = SDL_WINDOWEVENT;
    other.window.event = SDL_WINDOWEVENT_MOVED;
    EXPECT_FALSE(input.Handle(other));
}

// The releases of whatever is held go to another window once the focus is lost, so the translator
// has to make them up. They arrive as ordinary releases, which is why GetKeyUp sees one.
TEST_F(SdlInputTest, LosingTheFocusLetsGoOfHeldKeysAndButtons) {
    Send(Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT));
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    Send(press);
    state.BeginFrame();
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Send(focus);
    state.BeginFrame();
    EXPECT_FALSE(state.GetKey(Key::LeftArrow));
    EXPECT_TRUE(state.GetKeyUp(Key::LeftArrow));
    EXPECT_FALSE(state.GetMouseButton(0));
    EXPECT_EQ(state.GetAxisRaw("Horizontal"), 0.0f);
}

TEST_F(SdlInputTest, AMappingFileIsLoadedBeforeThePadsStart) {
    const std::string file = ::testing::TempDir() + "gamecontrollerdb.txt";
    std::ofstream(file) << "# one pad\n"
                           "03000000de2800000112000001000000,Test Pad,a:b0,b:b1,x:b2,y:b3,"
                           "leftx:a0,lefty:a1,platform:Linux,\n";
    // The variable names the file to load, and the data folder is pointed elsewhere so that
    // mappings in the real one cannot affect the result.
    testenv::ScopedEnv mappings("DOORSWORTH_GAMECONTROLLERDB", file);
    Platform::SetDataFolderOverride(::testing::TempDir() + "no-pad-mappings");
    std::string logged;
    // The sink writes into the local string, so the previous sink has to be back in place before
    // this test returns.
    auto previous =
        Log::SetSink([&](LogChannel, std::string_view m) { logged += std::string(m) + "\n"; });
    Log::SetEchoToStderr(false);
    {
        // Each pad object lives in a block of its own, so the first has shut down before the
        // second starts.
        SdlGamepads pads(state);
        EXPECT_TRUE(pads.Start({}));
    }
    mappings.Set(std::nullopt);
    {
        SdlGamepads pads(state);
        // A missing mapping file is no failure: Start still succeeds and logs that it uses the
        // built-in mappings.
        EXPECT_TRUE(pads.Start("/nonexistent"));
    }
    Platform::SetDataFolderOverride(std::nullopt);
    Log::SetSink(previous);
    Log::SetEchoToStderr(true);
    // The comment line of the file is not counted as a mapping.
    EXPECT_NE(logged.find("1 gamepad mappings from " + file), std::string::npos) << logged;
    EXPECT_NE(logged.find("built-in gamepad mappings"), std::string::npos) << logged;
}

TEST_F(SdlInputTest, APadPluggedInWhileRunningIsPickedUp) {
    // The test window never has the focus; SDL would drop pad events without this.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    Log::SetEchoToStderr(false);
    Platform::SetDataFolderOverride(::testing::TempDir() + "no-pad-mappings");
    SdlGamepads pads(state);
    ASSERT_TRUE(pads.Start({}));
    Platform::SetDataFolderOverride(std::nullopt);
    Log::SetEchoToStderr(true);
    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Event e;
    // The updates make SDL notice attached, detached and changed virtual pads and queue events for
    // them. The queue is then emptied into the pads before BeginFrame, so one call shows all that
    // has changed.
    auto pump = [&] {
        SDL_JoystickUpdate();
        SDL_GameControllerUpdate();
        while (SDL_PollEvent(&e)) {
            pads.Handle(e);
        }
        state.BeginFrame();
    };
    pump();
    ASSERT_EQ(pads.Count(), 1);
    EXPECT_EQ(state.GamepadCount(), 1);

    // SDL finds a joystick by instance id only once it has been opened, so this works only after
    // the pump in which the pads picked up the new device.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_TRUE(joystick);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    // The lowest 16-bit value has to give exactly -1, though dividing it by 32767 would go
    // slightly past.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    pump();
    EXPECT_TRUE(state.GetJoystickButtonDown(JOYSTICK_BUTTON_SELECT));
    EXPECT_EQ(state.GetAxisRaw("Horizontal"), -1.0f);

    SDL_JoystickDetachVirtual(index);
    pump();
    EXPECT_EQ(pads.Count(), 0);
    EXPECT_EQ(state.GamepadCount(), 0);
}

// What a virtual pad's motors were last asked for.
struct Motors {
    int calls = 0;
    Uint16 low = 0;
    Uint16 high = 0;
};

// Stands in for the motor driver. SDL hands back the userdata pointer of the description, and
// returning 0 reports success.
int SDLCALL RecordRumble(void* userdata, Uint16 low, Uint16 high) {
    auto& motors = *static_cast<Motors*>(userdata);
    ++motors.calls;
    motors.low = low;
    motors.high = high;
    return 0;
}

TEST_F(SdlInputTest, OnlyPadsWithMotorsRumbleAtTheStrengthAskedFor) {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    Log::SetEchoToStderr(false);
    Platform::SetDataFolderOverride(::testing::TempDir() + "no-pad-mappings");
    SdlGamepads pads(state);
    ASSERT_TRUE(pads.Start({}));
    Platform::SetDataFolderOverride(std::nullopt);
    Log::SetEchoToStderr(true);
    auto pump = [&] {
        SDL_JoystickUpdate();
        SDL_GameControllerUpdate();
        for (SDL_Event e; SDL_PollEvent(&e);) {
            pads.Handle(e);
        }
    };

    // A pad without motors: nothing rumbles.
    const int still = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(still, 0) << SDL_GetError();
    pump();
    ASSERT_EQ(pads.Count(), 1);
    EXPECT_FALSE(pads.Rumble(0.25f, 0.25f, 125));

    // SDL keeps the pointer to this record, so it has to outlive the virtual pad that is detached
    // at the end.
    Motors motors;
    SDL_VirtualJoystickDesc desc{};
    // SDL refuses a description whose version does not match.
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.userdata = &motors;
    desc.Rumble = RecordRumble;
    const int shaking = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(shaking, 0) << SDL_GetError();
    pump();
    ASSERT_EQ(pads.Count(), 2);
    EXPECT_TRUE(pads.Rumble(0.25f, 2.0f, 125));
    // Read before the next pump, because SDL ends a timed rumble from its joystick update by
    // asking for zero strength.
    EXPECT_EQ(motors.calls, 1);
    // 0.25 * 65535 = 16383.75, and the fraction is cut off.
    EXPECT_EQ(motors.low, 16383);
    EXPECT_EQ(motors.high, 65535); // strengths are clamped to 0..1

    // The later pad goes first: these are device indices, and removing an earlier device would
    // shift the ones after it.
    SDL_JoystickDetachVirtual(shaking);
    SDL_JoystickDetachVirtual(still);
    pump();
    EXPECT_EQ(pads.Count(), 0);
}

} // namespace
} // namespace engine
