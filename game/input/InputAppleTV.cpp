#include "input/InputAppleTV.h"

#include "core/GameEventManager.h"
#include "input/Inputs.h"

#include "engine/input/Input.h"

namespace doorsworth {

void InputAppleTV::Update() {
    const float h = engine::Input::GetAxisRaw("Horizontal");
    // Re-arming must not wait for input to be enabled again, or the next touch would be lost.
    if (h == 0.0f && !isReset) {
        inputHandled = false;
        isReset = true;
    }
    if (Inputs::IsMenuOpen() || inputHandled || h == 0.0f || !Inputs::Enabled) {
        return;
    }
    isReset = false;
    if (h >= SWIPE_INPUT_THRESHOLD) {
        GameEventManager::Instance().DispatchRight();
        inputHandled = true;
    } else if (h <= -SWIPE_INPUT_THRESHOLD) {
        GameEventManager::Instance().DispatchLeft();
        inputHandled = true;
    }
}

} // namespace doorsworth
