/*
 * Turns the remote's axes into menu moves and its buttons into confirm and back. Update first lets
 * Arm note whether a touch began or ended, then measures the lean from InputOrigin, refreshes the
 * hold flag and asks Fires about each direction. Arm must come first, since the lean means nothing
 * without the origin of the present touch. Confirm needs a listening menu; back follows the rules
 * of InputMenu and goes through its BackOrDefaultMenu.
 */
#include "input/InputMenuAppleTV.h"

#include "core/GameEventManager.h"
#include "input/InputMenu.h"
#include "input/Inputs.h"

#include "engine/core/GameObject.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

#include <cmath>

namespace doorsworth {

namespace {
// How far the dominant component leans towards `d` (positive when it does).
float Towards(Direction d, float horizontal, float vertical) {
    switch (d) {
    case Direction::Left:
        return -horizontal;
    case Direction::Right:
        return horizontal;
    case Direction::Down:
        return -vertical;
    case Direction::Up:
        return vertical;
    default:
        return 0.0f;
    }
}
} // namespace

void InputMenuAppleTV::Start() {
    engine::GameObject::DontDestroyOnLoad(Object());
}

void InputMenuAppleTV::Arm(engine::Vector2 raw) {
    if (raw.x == 0.0f && raw.y == 0.0f) {
        // Lifted: the next touch starts afresh.
        touching = false;
        newInput = false;
        heldInputForALongTime = false;
        direction = Direction::Neutral;
        InputOrigin = {0.0f, 0.0f};
        // With the largest float here, now minus this time is far below zero, so no hold can count
        // before a first move.
        timeOfNewTouch = std::numeric_limits<float>::max();
        return;
    }
    if (!touching) {
        touching = true;
        newInput = true;
        // The first reading is the zero point: a touch that starts at x 0.3 has moved 0 then, and
        // 0.2 at x 0.5, which passes the 0.15 threshold.
        InputOrigin = raw;
    }
}

bool InputMenuAppleTV::Fires(Direction d, float value, float now) const {
    // A repeat tests no lean of its own, as Update has done so for heldInputForALongTime. Once
    // newInput is spent, leaning another way fires nothing until the touch is lifted.
    const bool repeat = now - lastInputTime > REPEAT_INPUT_TIME_FOR_HELD_KEYS &&
                        heldInputForALongTime && direction == d;
    return repeat || (value > SWIPE_INPUT_THRESHOLD && newInput);
}

void InputMenuAppleTV::Update() {
    const auto now = static_cast<float>(engine::Time::UnscaledTimeSinceStart());
    const engine::Vector2 raw{engine::Input::GetAxisRaw("Horizontal"),
                              engine::Input::GetAxisRaw("Vertical")};
    Arm(raw);
    float horizontal = raw.x - InputOrigin.x;
    float vertical = raw.y - InputOrigin.y;
    if (std::fabs(vertical) > std::fabs(horizontal)) {
        horizontal = 0.0f;
    } else {
        vertical = 0.0f;
    }
    // A touch that still leans the way it first moved repeats once it has been held a while.
    if (touching && !newInput && direction != Direction::Neutral) {
        const bool leaning = Towards(direction, horizontal, vertical) > SWIPE_INPUT_THRESHOLD;
        // Easing back under the threshold clears the flag but not timeOfNewTouch, so leaning the
        // same way again later does not start the 0.6 seconds anew.
        heldInputForALongTime = leaning && now - timeOfNewTouch > TIME_FOR_FIRST_REPEAT;
    }

    auto& hub = GameEventManager::Instance();
    if (InputMenu::MenuListens()) {
        for (Direction d : {Direction::Left, Direction::Right, Direction::Down, Direction::Up}) {
            if (!Fires(d, Towards(d, horizontal, vertical), now)) {
                continue;
            }
            if (newInput) {
                newInput = false;
                timeOfNewTouch = now;
                direction = d;
            }
            // Together with the cleared newInput this closes both ways to fire, so the loop sends
            // at most one move per frame without a break.
            lastInputTime = now;
            switch (d) {
            case Direction::Left:
                hub.DispatchMenuLeft();
                break;
            case Direction::Right:
                hub.DispatchMenuRight();
                break;
            case Direction::Down:
                hub.DispatchMenuDown();
                break;
            default:
                hub.DispatchMenuUp();
                break;
            }
        }
        if (engine::Input::GetJoystickButtonDown(engine::JOYSTICK_BUTTON_SELECT)) {
            hub.DispatchPressSelectedButton();
        }
    }
    if (InputMenu::BackKeyListens() &&
        (engine::Input::GetJoystickButtonDown(engine::JOYSTICK_BUTTON_PLAY_PAUSE) ||
         engine::Input::GetJoystickButtonDown(engine::JOYSTICK_BUTTON_MENU))) {
        InputMenu::BackOrDefaultMenu();
    }
}

} // namespace doorsworth
