#include "ui/VerticalScrollbar.h"

#include "ui/Menus.h"

#include "engine/core/GameObject.h"

namespace doorsworth {

void VerticalScrollbar::Init() {
    scrollbar = Object().GetComponent<engine::Scrollbar>();
}

// The tests read the value back after the scrollbar clamped it, so the press that reaches an
// end is the one that leaves.
void VerticalScrollbar::OnMenuUp() {
    if (!scrollbar) {
        return;
    }
    scrollbar->SetValue(scrollbar->Value() + SCROLL_VALUE);
    if (scrollbar->Value() >= 1.0f) {
        Menus::Instance().SelectNextMenuItem();
    }
}

void VerticalScrollbar::OnMenuDown() {
    if (!scrollbar) {
        return;
    }
    scrollbar->SetValue(scrollbar->Value() - SCROLL_VALUE);
    if (scrollbar->Value() <= 0.0f) {
        Menus::Instance().SelectPreviousMenuItem();
    }
}

void VerticalScrollbar::Select() {
    UIItem::Select(scrollbar.Get());
}

} // namespace doorsworth
