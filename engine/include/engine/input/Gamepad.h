#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Buttons and axes of a gamepad in the standard layout (SDL_GameController's): A is the bottom
// face button, B the right one, X the left one, Y the top one.
enum class GamepadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

enum class GamepadAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };

// "A", "DpadLeft", "LeftX"... as the enumerators are spelled (scripts); none for a name it does
// not know.
std::optional<GamepadButton> GamepadButtonFromName(std::string_view name);
std::string_view GamepadButtonName(GamepadButton button);
std::optional<GamepadAxis> GamepadAxisFromName(std::string_view name);
std::string_view GamepadAxisName(GamepadAxis axis);

// The TV remote's joystick buttons that menu code reads, and the gamepad buttons that stand
// in for them on a pad:
//   joystick button 14 (the remote's surface click, "select") <- A
//   joystick button 15 (the remote's play/pause)             <- X
//   joystick button 0  (the remote's menu button, "back")    <- B and Back
// Any other joystick button number is never down.
constexpr int JOYSTICK_BUTTON_MENU = 0;
constexpr int JOYSTICK_BUTTON_SELECT = 14;
constexpr int JOYSTICK_BUTTON_PLAY_PAUSE = 15;

// The joystick button a gamepad button is read as, or -1.
constexpr int JoystickButtonOf(GamepadButton button) {
    switch (button) {
    case GamepadButton::A:
        return JOYSTICK_BUTTON_SELECT;
    case GamepadButton::X:
        return JOYSTICK_BUTTON_PLAY_PAUSE;
    case GamepadButton::B:
    case GamepadButton::Back:
        return JOYSTICK_BUTTON_MENU;
    default:
        return -1;
    }
}

} // namespace engine
