/*
 * Runs the onClick listeners when a pointer click arrives, unless the component is inactive or not
 * interactable, and exposes the event's persistent calls as a data property.
 */
#include "engine/ui/Button.h"

#include "engine/data/ComponentRegistry.h"

namespace engine {

void Button::OnPointerClick(const PointerEvent&) {
    if (!ActiveAndEnabled() || !Interactable())
        return;
    onClick.Invoke();
}

void Button::Describe(TypeBuilder<Button> type) {
    Selectable::Describe(type);
    type.Property<std::vector<OperationCall>>(
        "onClick", [](const Button& c) { return c.onClick.persistentCalls; },
        [](Button& c, std::vector<OperationCall> v) { c.onClick.persistentCalls = std::move(v); });
}

} // namespace engine
