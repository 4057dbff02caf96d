#pragma once

#include <string_view>

namespace engine {

// The keys the game and its tools read. The SDL backend maps scancodes onto these, so a key
// means the same physical position whatever the keyboard layout.
enum class Key {
    Unknown,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Return,
    KeypadEnter,
    Space,
    Escape,
    Backspace,
    Tab,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    // The numeric keypad's digits, by position whatever the num lock: 8, 4, 6 and 2 are its
    // arrows.
    Keypad0,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    Count
};

// "LeftArrow", "Escape", "A"...; Key::Unknown for a name it does not know (scripts, data).
Key KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

} // namespace engine
