#pragma once

#include "engine/input/InputState.h"

namespace engine {

// The game's read access to the devices: the one InputState that the SDL backend, or the test
// harness and its scripts, feed. Main thread only.
class Input {
public:
    static InputState& State();

    static bool GetKey(Key key) { return State().GetKey(key); }
    static bool GetKeyDown(Key key) { return State().GetKeyDown(key); }
    static bool GetKeyUp(Key key) { return State().GetKeyUp(key); }
    static float GetAxisRaw(std::string_view name) { return State().GetAxisRaw(name); }
    static float GetAxis(std::string_view name) { return State().GetAxisRaw(name); }
    static bool GetMouseButton(int button) { return State().GetMouseButton(button); }
    static bool GetMouseButtonDown(int button) { return State().GetMouseButtonDown(button); }
    static bool GetMouseButtonUp(int button) { return State().GetMouseButtonUp(button); }
    static ScreenPoint MousePosition() { return State().MousePosition(); }
    static float MouseWheel() { return State().MouseWheel(); }
    static int TouchCount() { return State().TouchCount(); }
    static Touch GetTouch(int index) { return State().GetTouch(index); }
    static bool GetJoystickButton(int button) { return State().GetJoystickButton(button); }
    static bool GetJoystickButtonDown(int button) { return State().GetJoystickButtonDown(button); }
};

} // namespace engine
