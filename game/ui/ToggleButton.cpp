/*
 * Drives one toggle from the menu keys: vertical moves go to Menus, and a confirm writes the
 * opposite of the toggle's present state, or does nothing without a toggle.
 */
#include "ui/ToggleButton.h"

#include "ui/Menus.h"

#include "engine/core/GameObject.h"

namespace doorsworth {

void ToggleButton::Init() {
    toggle = Object().GetComponent<engine::Toggle>();
}

void ToggleButton::OnMenuUp() {
    Menus::Instance().SelectPreviousMenuItem();
}

void ToggleButton::OnMenuDown() {
    Menus::Instance().SelectNextMenuItem();
}

void ToggleButton::Click() {
    if (toggle) {
        toggle->SetIsOn(!toggle->IsOn());
    }
}

void ToggleButton::Select() {
    UIItem::Select(toggle.Get());
}

} // namespace doorsworth
