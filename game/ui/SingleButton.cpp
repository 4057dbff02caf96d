/*
 * Maps the navigator's directions and confirm key onto one button: moves go back to Menus, a
 * confirm invokes the button's own click handlers.
 */
#include "ui/SingleButton.h"

#include "ui/Menus.h"

#include "engine/core/GameObject.h"

namespace doorsworth {

void SingleButton::Init() {
    button = Object().GetComponent<engine::Button>();
}

void SingleButton::OnMenuUp() {
    Menus::Instance().SelectPreviousMenuItem();
}

void SingleButton::OnMenuDown() {
    Menus::Instance().SelectNextMenuItem();
}

void SingleButton::OnMenuLeft() {
    Menus::Instance().SelectPreviousMenuItem();
}

void SingleButton::OnMenuRight() {
    Menus::Instance().SelectNextMenuItem();
}

void SingleButton::Click() {
    if (button) {
        button->onClick.Invoke();
    }
}

void SingleButton::Select() {
    // Without a button the base receives null and returns, leaving the selection where it was.
    UIItem::Select(button.Get());
}

} // namespace doorsworth
