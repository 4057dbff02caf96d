#include "input/InputGamepad.h"

#include "core/GameEventManager.h"
#include "input/Inputs.h"

#include "engine/input/Input.h"

#include <cmath>

namespace doorsworth {

void InputGamepad::Update() {
    const auto& state = engine::Input::State();
    const float x = state.GetGamepadAxis(engine::GamepadAxis::LeftX);
    // Re-arming does not wait for input to be enabled again, or the next lean would be lost.
    if (std::fabs(x) < STICK_REARM) {
        stickArmed = true;
    }
    if (!Inputs::Enabled || Inputs::IsMenuOpen()) {
        return;
    }
    bool left = state.GetGamepadButtonDown(engine::GamepadButton::DpadLeft);
    bool right = !left && state.GetGamepadButtonDown(engine::GamepadButton::DpadRight);
    if (!left && !right && stickArmed && std::fabs(x) >= STICK_THRESHOLD) {
        stickArmed = false;
        left = x < 0.0f;
        right = !left;
    }
    if (left) {
        GameEventManager::Instance().DispatchLeft();
    } else if (right) {
        GameEventManager::Instance().DispatchRight();
    }
}

} // namespace doorsworth
