/*
 * Toggles a message panel and fills in its text.
 */
#include "ui/InGameMessagePopup.h"

#include "engine/core/GameObject.h"

namespace doorsworth {

void InGameMessagePopup::Describe(engine::TypeBuilder<InGameMessagePopup> type) {
    type.Field("text", &InGameMessagePopup::text)
        .Field("panel", &InGameMessagePopup::panel)
        .Operation("ClosePanel", &InGameMessagePopup::ClosePanel);
}

engine::GameObject& InGameMessagePopup::Panel() const {
    // Resolved again on each call, so Show and ClosePanel act on the same object as long as the
    // wired panel lives.
    return panel ? *panel.Get() : Object();
}

void InGameMessagePopup::Show(const std::string& message) {
    Panel().SetActive(true);
    if (text) {
        text->text = message;
    }
}

void InGameMessagePopup::ClosePanel() {
    Panel().SetActive(false);
}

} // namespace doorsworth
