/*
 * Translates gamepad buttons and axes to their text names and back. One table per enum serves both
 * directions, so a name that is written reads back as the same value.
 */
#include "engine/input/Gamepad.h"

#include <array>

namespace engine {

namespace {
// Indexed by the enum's value, so the order must follow GamepadButton. An entry too many does not
// compile; one too few leaves an empty name at the end.
constexpr std::array<std::string_view, static_cast<int>(GamepadButton::Count)> BUTTONS = {
    "A",
    "B",
    "X",
    "Y",
    "Back",
    "Guide",
    "Start",
    "LeftStick",
    "RightStick",
    "LeftShoulder",
    "RightShoulder",
    "DpadUp",
    "DpadDown",
    "DpadLeft",
    "DpadRight",
};
constexpr std::array<std::string_view, static_cast<int>(GamepadAxis::Count)> AXES = {
    "LeftX", "LeftY", "RightX", "RightY", "TriggerLeft", "TriggerRight",
};

// Exact match, case included; nullopt for an unknown name.
template <class Enum, std::size_t N>
std::optional<Enum> FromName(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<Enum>(i);
        }
    }
    return std::nullopt;
}

// A value outside the table gives "?"; a negative one becomes a huge index and ends there too.
template <class Enum, std::size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : std::string_view("?");
}
} // namespace

std::optional<GamepadButton> GamepadButtonFromName(std::string_view name) {
    return FromName<GamepadButton>(BUTTONS, name);
}

std::string_view GamepadButtonName(GamepadButton button) {
    return NameOf(BUTTONS, button);
}

std::optional<GamepadAxis> GamepadAxisFromName(std::string_view name) {
    return FromName<GamepadAxis>(AXES, name);
}

std::string_view GamepadAxisName(GamepadAxis axis) {
    return NameOf(AXES, axis);
}

} // namespace engine
