/*
 * Remembers where and when a press began and judges it at release. Update stores a press that
 * IsValidInput accepts, and at button up compares position and time with it to send a swipe, a
 * click or nothing. A rejected press does not set mouseDown, which both release tests require.
 */
#include "input/InputMouse.h"

#include "core/GameEventManager.h"
#include "input/Inputs.h"

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"

#include <cmath>

namespace doorsworth {

namespace {
bool IsOverUi(int pointerId) {
    const engine::EventSystem* events = engine::EventSystem::Current();
    return events != nullptr && events->IsPointerOverGameObject(pointerId);
}
} // namespace

bool InputMouse::IsValidInput() {
    const engine::PlatformId platform = engine::Platform::Current();
    if (platform == engine::PlatformId::IPhone || platform == engine::PlatformId::Android) {
        if (engine::Input::TouchCount() == 0) {
            return false;
        }
        const engine::Touch touch = engine::Input::GetTouch(0);
        if (touch.phase != engine::TouchPhase::Began) {
            return false;
        }
        return !IsOverUi(touch.fingerId);
    }
    // Other platforms have no finger id to test, so the pointer passed is -1.
    return !IsOverUi(-1);
}

void InputMouse::Update() {
    if (!Inputs::Enabled) {
        return;
    }
    const float now = static_cast<float>(engine::Time::TimeSinceStart());
    if (engine::Input::GetMouseButtonDown(0) && IsValidInput()) {
        const engine::ScreenPoint at = engine::Input::MousePosition();
        mouseDown = true;
        mouseDownPos = {at.x, at.y};
        mouseDownTime = now;
    }
    if (!engine::Input::GetMouseButtonUp(0)) {
        return;
    }
    const float x = engine::Input::MousePosition().x;
    const float moved = x - mouseDownPos.x;
    const float dx = std::fabs(moved);
    auto& hub = GameEventManager::Instance();
    // Moving from 500 to 380 within three seconds gives -120 and goes left. A slower drag of that
    // distance matches neither this test nor the click test below.
    if (dx > MIN_SWIPE_DIST && now - mouseDownTime < MAX_SWIPE_TIME && mouseDown) {
        if (moved < 0.0f) {
            hub.DispatchLeft();
        } else {
            hub.DispatchRight();
        }
    }
    if (dx < MIN_SWIPE_DIST && mouseDown) {
        // The release position decides the half, not the press position.
        if (x < static_cast<float>(engine::Screen::Width() / 2)) {
            hub.DispatchLeft();
        } else {
            hub.DispatchRight();
        }
    }
    mouseDown = false;
}

} // namespace doorsworth
