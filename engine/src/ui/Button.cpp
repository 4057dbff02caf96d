#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEvent&) {
    if (!ActiveAndEnabled() || !Interactable())
        return;
    onClick.Invoke();
}

} // namespace engine
