/*
 * Each frame either remembers the current selection or, when there is none, restores the
 * remembered one. The Active flag lives in the GameServices state and does not affect Update.
 */
#include "input/KeepFocus.h"

#include "core/GameServices.h"

#include "engine/ui/EventSystem.h"

namespace doorsworth {

namespace {
bool& ActiveFlag() {
    struct Held {
        bool active = false;
    };
    return GameServices::Current().State().Get<Held>().active;
}
} // namespace

bool KeepFocus::Active() {
    return ActiveFlag();
}

void KeepFocus::SetActive(bool active) {
    ActiveFlag() = active;
}

void KeepFocus::Update() {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (events == nullptr) {
        return;
    }
    if (events->CurrentSelectedGameObject() == nullptr) {
        // An object that is gone or inactive is not selected again; the selection then stays
        // empty.
        if (engine::GameObject* last = lastFocus.Get();
            last != nullptr && last->ActiveInHierarchy()) {
            events->SetSelectedGameObject(last);
        }
    } else {
        lastFocus = events->CurrentSelectedGameObject();
    }
}

} // namespace doorsworth
