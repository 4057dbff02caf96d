/*
 * Polls keys, pad, stick and mouse once per frame and turns them into menu events on the
 * GameEventManager hub. Update samples the axes and the stick, asks Moved about each direction in
 * turn and lets Publish send the first that answers yes; confirm is looked at only when nothing
 * moved. Back is handled afterwards under its own conditions, so it also works where no menu
 * listens. All directions share lastInputTime, which Publish sets and the repeat tests of Moved
 * and PadMoved read.
 */
#include "input/InputMenu.h"

#include "core/Constants.h"
#include "core/GameEventManager.h"
#include "input/DefaultMenuSource.h"
#include "input/DirectionKeys.h"
#include "input/Inputs.h"
#include "input/MenuNavigator.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

#include <cmath>

namespace doorsworth {

namespace {
using engine::GamepadButton;
using engine::Input;
using engine::Key;

GamepadButton PadOf(Direction direction) {
    switch (direction) {
    case Direction::Up:
        return GamepadButton::DpadUp;
    case Direction::Down:
        return GamepadButton::DpadDown;
    case Direction::Left:
        return GamepadButton::DpadLeft;
    default:
        return GamepadButton::DpadRight;
    }
}

// The stick of the first pad that leans past the threshold, as a direction.
Direction StickDirection() {
    const auto& state = Input::State();
    const float x = state.GetGamepadAxis(engine::GamepadAxis::LeftX);
    const float y = state.GetGamepadAxis(engine::GamepadAxis::LeftY);
    // Both components must be short of the threshold to count as rest; otherwise the larger one
    // decides. With x 0.4 and y -0.6 the result is Up; equal sizes go to the horizontal.
    if (std::fabs(x) < InputMenu::STICK_THRESHOLD && std::fabs(y) < InputMenu::STICK_THRESHOLD) {
        return Direction::Neutral;
    }
    // Pads report y growing downwards.
    if (std::fabs(y) > std::fabs(x)) {
        return y > 0.0f ? Direction::Down : Direction::Up;
    }
    return x > 0.0f ? Direction::Right : Direction::Left;
}
} // namespace

void InputMenu::OpenDefaultMenu() {
    const std::string scene = engine::SceneManager::ActiveSceneName();
    if (scene == Constants::SceneBossFight || scene == Constants::SceneGame) {
        // The scene's driver (GameController, BossFightController) owns its pause panel.
        engine::GameObject* root = engine::GameObject::Find("Scene");
        // The lookup stops quietly at a missing object, driver or panel, and then nothing opens.
        auto* source = root != nullptr ? root->GetComponent<DefaultMenuSource>() : nullptr;
        if (engine::GameObject* menu = source != nullptr ? source->DefaultMenu() : nullptr) {
            menu->SetActive(true);
        }
    } else if (scene == Constants::SceneMainMenu) {
        if (MenuNavigator* navigator = MenuNavigator::Current()) {
            navigator->ShowQuitGamePopup();
        }
    }
}

bool InputMenu::MenuListens() {
    const MenuNavigator* navigator = MenuNavigator::Current();
    return (navigator != nullptr && navigator->HasCurrentMenu()) ||
           engine::SceneManager::ActiveSceneName() == Constants::SceneMainMenu;
}

void InputMenu::BackOrDefaultMenu() {
    MenuNavigator* navigator = MenuNavigator::Current();
    if (navigator != nullptr && navigator->CanGoBack()) {
        navigator->Back();
    } else {
        OpenDefaultMenu();
    }
}

bool InputMenu::BackKeyListens() {
    const MenuNavigator* navigator = MenuNavigator::Current();
    return Inputs::Enabled || (navigator != nullptr && navigator->WantsBackKeyWithoutPlay());
}

void InputMenu::Start() {
    engine::GameObject::DontDestroyOnLoad(Object());
}

// A d-pad press counts at once, a held one again when more than 0.3 seconds have passed since the
// last published move. For the stick, a change from stickBefore to stickNow plays the part of the
// press.
bool InputMenu::PadMoved(Direction direction, float now) const {
    const bool repeat = now - lastInputTime > REPEAT_INPUT_TIME_FOR_HELD_KEYS;
    const auto& state = Input::State();
    const GamepadButton pad = PadOf(direction);
    if (state.GetGamepadButtonDown(pad) || (state.GetGamepadButton(pad) && repeat)) {
        return true;
    }
    return stickNow == direction && (stickBefore != direction || repeat);
}

bool InputMenu::Moved(Direction direction, float now) const {
    // A held key has to wait for the repeat time, while a fresh press below does not. The axis
    // counts only together with a remembered mouse press, so a leaning axis alone moves nothing
    // here.
    const bool held =
        DirectionKeys::Held(direction) && now - lastInputTime > REPEAT_INPUT_TIME_FOR_HELD_KEYS;
    bool axis = false;
    switch (direction) {
    case Direction::Up:
        axis = vertical > 0.0f;
        break;
    case Direction::Down:
        axis = vertical < 0.0f;
        break;
    case Direction::Left:
        axis = horizontal < 0.0f;
        break;
    default:
        axis = horizontal > 0.0f;
        break;
    }
    return DirectionKeys::WentDown(direction) || held || (axis && mouseDown) ||
           PadMoved(direction, now);
}

void InputMenu::Publish(Direction direction, float now) {
    // Using up the mouse press keeps one click from moving twice; the new time makes held keys,
    // buttons and the stick wait again.
    mouseDown = false;
    lastInputTime = now;
    auto& hub = GameEventManager::Instance();
    switch (direction) {
    case Direction::Up:
        hub.DispatchMenuUp();
        break;
    case Direction::Down:
        hub.DispatchMenuDown();
        break;
    case Direction::Left:
        hub.DispatchMenuLeft();
        break;
    default:
        hub.DispatchMenuRight();
        break;
    }
}

void InputMenu::Update() {
    vertical = Input::GetAxisRaw("Vertical");
    horizontal = Input::GetAxisRaw("Horizontal");
    // Only the larger axis survives, so a diagonal cannot answer for two directions; on a tie the
    // vertical one is dropped.
    if (std::fabs(vertical) > std::fabs(horizontal)) {
        horizontal = 0.0f;
    } else {
        vertical = 0.0f;
    }
    // The press is remembered across frames until a move or a confirm uses it, so the axis may
    // lean some frames after the click.
    if (Input::GetMouseButtonDown(0)) {
        mouseDown = true;
    }
    // Runs even while no menu listens, so stickBefore is truly the previous frame's direction when
    // one opens.
    stickBefore = stickNow;
    stickNow = StickDirection();

    // Menus run while the game clock is stopped (the pause menu): real time.
    const auto now = static_cast<float>(engine::Time::UnscaledTimeSinceStart());
    if (MenuListens()) {
        bool acted = false;
        // The first match wins: with Down and Left pressed together only Down is published.
        for (Direction direction :
             {Direction::Down, Direction::Up, Direction::Left, Direction::Right}) {
            if (Moved(direction, now)) {
                Publish(direction, now);
                acted = true;
                break;
            }
        }
        const auto& state = Input::State();
        if (!acted &&
            (Input::GetKeyDown(Key::KeypadEnter) || Input::GetKeyDown(Key::Space) ||
             Input::GetKeyDown(Key::Return) || state.GetGamepadButtonDown(GamepadButton::A))) {
            mouseDown = false;
            GameEventManager::Instance().DispatchPressSelectedButton();
        }
    }

    const auto& state = Input::State();
    const bool back = Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::Backspace) ||
                      state.GetGamepadButtonDown(GamepadButton::B) ||
                      state.GetGamepadButtonDown(GamepadButton::Back) ||
                      state.GetGamepadButtonDown(GamepadButton::Start);
    if (back && BackKeyListens()) {
        BackOrDefaultMenu();
    }
}

} // namespace doorsworth
