/*
 * Translates between keys and their names through one table indexed by the key's value.
 */
#include "engine/input/Key.h"

#include <array>
#include <string_view>

namespace engine {

namespace {
// The order must match the Key enum, since position is the only link. A surplus name does not
// compile, but a lacking one does and leaves an empty entry at the end.
constexpr std::array<std::string_view, static_cast<int>(Key::Count)> NAMES = {
    "Unknown", "LeftArrow",   "RightArrow", "UpArrow",     "DownArrow",
    "Return",  "KeypadEnter", "Space",      "Escape",      "Backspace",
    "Tab",     "LeftShift",   "RightShift", "LeftControl", "RightControl",
    "LeftAlt", "RightAlt",    "F1",         "F2",          "F3",
    "F4",      "F5",          "F6",         "F7",          "F8",
    "F9",      "F10",         "F11",        "F12",         "A",
    "B",       "C",           "D",          "E",           "F",
    "G",       "H",           "I",          "J",           "K",
    "L",       "M",           "N",          "O",           "P",
    "Q",       "R",           "S",          "T",           "U",
    "V",       "W",           "X",          "Y",           "Z",
    "Alpha0",  "Alpha1",      "Alpha2",     "Alpha3",      "Alpha4",
    "Alpha5",  "Alpha6",      "Alpha7",     "Alpha8",      "Alpha9",
    "Keypad0", "Keypad1",     "Keypad2",    "Keypad3",     "Keypad4",
    "Keypad5", "Keypad6",     "Keypad7",    "Keypad8",     "Keypad9",
};
} // namespace

// The match is exact, so "space" gives Unknown while "Space" is found.
Key KeyFromName(std::string_view name) {
    for (std::size_t i = 1; i < NAMES.size(); ++i) {
        if (NAMES[i] == name) {
            return static_cast<Key>(i);
        }
    }
    return Key::Unknown;
}

std::string_view KeyName(Key key) {
    // A negative value becomes huge when made unsigned, so one comparison covers both ends of the
    // range.
    const auto index = static_cast<std::size_t>(key);
    return index < NAMES.size() ? NAMES[index] : NAMES[0];
}

} // namespace engine
