#pragma once

#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A control that runs its click handlers when clicked (pressed and released on it) while
// interactable. Code can run the handlers itself with onClick.Invoke(), interactable or not.
class Button : public Selectable {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(TypeBuilder<Button> type);

    UiEvent<> onClick;

    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace engine
