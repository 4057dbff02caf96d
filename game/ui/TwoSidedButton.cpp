/*
 * Collects the buttons under its object once and tells them apart by position alone, so their
 * order in the hierarchy decides which one a left or right press invokes. Selection goes through
 * UIItem::Select, which records the whole widget whichever button is passed.
 */
#include "ui/TwoSidedButton.h"

#include "ui/Menus.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace doorsworth {

void TwoSidedButton::Describe(engine::TypeBuilder<TwoSidedButton> type) {
    type.Operation("SelectLeftSubButton", &TwoSidedButton::SelectLeftSubButton)
        .Operation("SelectRightSubButton", &TwoSidedButton::SelectRightSubButton);
}

void TwoSidedButton::Init() {
    // Emptied first so that a repeated Init rebuilds the list instead of adding to it.
    subButtons.clear();
    for (engine::Button* button : Object().GetComponentsInChildren<engine::Button>()) {
        subButtons.emplace_back(button);
    }
}

// Null for an index past the end and for a button since destroyed: with a single button, a right
// press does nothing.
engine::Button* TwoSidedButton::SubButton(std::size_t index) const {
    return index < subButtons.size() ? subButtons[index].Get() : nullptr;
}

void TwoSidedButton::OnMenuUp() {
    Menus::Instance().SelectPreviousMenuItem();
}

void TwoSidedButton::OnMenuDown() {
    Menus::Instance().SelectNextMenuItem();
}

void TwoSidedButton::OnMenuLeft() {
    if (engine::Button* left = SubButton(0)) {
        left->onClick.Invoke();
    }
}

void TwoSidedButton::OnMenuRight() {
    if (engine::Button* right = SubButton(1)) {
        right->onClick.Invoke();
    }
}

void TwoSidedButton::Select() {
    UIItem::Select(SubButton(0));
}

void TwoSidedButton::OnPointerEnter() {
    if (engine::Button* left = SubButton(0)) {
        engine::EventSystem::SendPointerEnter(left->Object());
    }
}

void TwoSidedButton::OnPointerExit() {
    if (engine::Button* left = SubButton(0)) {
        engine::EventSystem::SendPointerExit(left->Object());
    }
}

void TwoSidedButton::SelectLeftSubButton() {
    UIItem::Select(SubButton(0));
}

void TwoSidedButton::SelectRightSubButton() {
    // If this widget is already the selected one, the base first drops the left button's highlight
    // through OnPointerExit.
    UIItem::Select(SubButton(1));
}

} // namespace doorsworth
