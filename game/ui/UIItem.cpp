/*
 * Keeps the selected widget in step between the toolkit, a weak reference in the current
 * GameServices' state, and Menus. A selection starts either here, through Select, or in the
 * toolkit, which is heard through OnSelect; both paths drop the old highlight, record this widget
 * and report it to Menus.
 */
#include "ui/UIItem.h"

#include "core/GameServices.h"
#include "ui/Menus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/EventSystem.h"

namespace doorsworth {

namespace {
engine::Weak<UIItem>& Selected() {
    struct Held {
        engine::Weak<UIItem> selected;
    };
    return GameServices::Current().State().Get<Held>().selected;
}
} // namespace

UIItem* UIItem::SelectedItem() {
    return Selected().Get();
}

void UIItem::OnPointerEnter() {
    engine::EventSystem::SendPointerEnter(Object());
}

void UIItem::OnPointerExit() {
    engine::EventSystem::SendPointerExit(Object());
}

engine::Routine UIItem::SelectAfterOneFrame() {
    co_await engine::NextFrame();
    Select();
}

void UIItem::Select(engine::Selectable* item) {
    // Returns before anything changes, so the previous widget stays selected and highlighted.
    if (item == nullptr) {
        return;
    }
    if (UIItem* previous = Selected().Get()) {
        previous->OnPointerExit();
    }
    item->Select();
    Selected() = this;
    Menus::Instance().SelectMenuItem(*this);
}

void UIItem::OnSelect() {
    // The toolkit selected this object itself (a press): follow it without selecting again.
    if (Selected().Get() != this) {
        if (UIItem* previous = Selected().Get()) {
            previous->OnPointerExit();
        }
        Selected() = this;
    }
    // Reported even when this widget was already recorded, so Menus hears of each toolkit
    // selection.
    Menus::Instance().SelectMenuItem(*this);
}

} // namespace doorsworth
