/*
 * Answers whether a direction was pressed or is held by running one key test over that direction's
 * three keys, leaving the letter keys out while Ctrl or Alt is down.
 */
#include "input/DirectionKeys.h"

#include "engine/input/Input.h"

#include <algorithm>
#include <array>

namespace doorsworth {

namespace {
using engine::Key;

constexpr std::array<Key, 3> UP{Key::UpArrow, Key::W, Key::Keypad8};
constexpr std::array<Key, 3> DOWN{Key::DownArrow, Key::S, Key::Keypad2};
constexpr std::array<Key, 3> LEFT{Key::LeftArrow, Key::A, Key::Keypad4};
constexpr std::array<Key, 3> RIGHT{Key::RightArrow, Key::D, Key::Keypad6};

bool IsLetter(Key key) {
    return key >= Key::A && key <= Key::Z;
}

bool ShortcutHeld() {
    using engine::Input;
    return Input::GetKey(Key::LeftControl) || Input::GetKey(Key::RightControl) ||
           Input::GetKey(Key::LeftAlt) || Input::GetKey(Key::RightAlt);
}

template <class Test>
bool AnyKey(Direction direction, Test test) {
    // Ctrl or Alt on either side drops only the letters: with Ctrl held, A no longer counts as
    // Left, but the left arrow and Keypad4 still do.
    const bool shortcut = ShortcutHeld();
    return std::ranges::any_of(DirectionKeys::Of(direction),
                               [&](Key key) { return !(shortcut && IsLetter(key)) && test(key); });
}
} // namespace

// The spans view the constants above, which live for the whole run. A direction without keys gives
// an empty span, for which AnyKey returns false.
std::span<const engine::Key> DirectionKeys::Of(Direction direction) {
    switch (direction) {
    case Direction::Up:
        return UP;
    case Direction::Down:
        return DOWN;
    case Direction::Left:
        return LEFT;
    case Direction::Right:
        return RIGHT;
    default:
        return {};
    }
}

bool DirectionKeys::WentDown(Direction direction) {
    return AnyKey(direction, [](Key key) { return engine::Input::GetKeyDown(key); });
}

bool DirectionKeys::Held(Direction direction) {
    return AnyKey(direction, [](Key key) { return engine::Input::GetKey(key); });
}

} // namespace doorsworth
