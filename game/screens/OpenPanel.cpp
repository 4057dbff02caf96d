/*
 * Lets a button activate another panel; with the reference unset or its object gone, the click
 * does nothing.
 */
#include "screens/OpenPanel.h"

namespace doorsworth {

void OpenPanel::Describe(engine::TypeBuilder<OpenPanel> type) {
    type.Field("panel", &OpenPanel::panel).Operation("Open", &OpenPanel::Open);
}

void OpenPanel::Open() {
    if (engine::GameObject* shown = panel.Get()) {
        shown->SetActive(true);
    }
}

} // namespace doorsworth
