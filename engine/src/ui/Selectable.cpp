/*
 * Turns the pointer, press and interactable state of a control into one look on its target
 * graphic. The pointer handlers, SetInteractable and Awake set their state and then call
 * ApplyLook, which asks CurrentLook for the state that wins and hands the graphic a tint or a
 * sprite. Selection is not stored here but read from the current EventSystem whenever a look is
 * worked out.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/render/SpriteField.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    // Drop a press in progress, or the pressed look would come back when the control is made
    // interactable again.
    if (!interactable_)
        pressed_ = false;
    ApplyLook();
}

bool Selectable::IsSelected() const {
    const EventSystem* events = EventSystem::Current();
    return events && events->CurrentSelectedGameObject() == &Object();
}

// The order of the tests is the priority. A control that is both selected and hovered shows
// Selected, so hovering it changes nothing on screen.
Selectable::Look Selectable::CurrentLook() const {
    if (!interactable_)
        return Look::Disabled;
    if (pressed_)
        return Look::Pressed;
    if (IsSelected())
        return Look::Selected;
    if (hovered_)
        return Look::Highlighted;
    return Look::Normal;
}

void Selectable::Select() {
    if (EventSystem* events = EventSystem::Current())
        events->SetSelectedGameObject(&Object());
}

// Hover is recorded even while the control is not interactable, so enabling it under a resting
// pointer shows the right look at once.
void Selectable::OnPointerEnter(const PointerEvent&) {
    hovered_ = true;
    ApplyLook();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    hovered_ = false;
    ApplyLook();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!interactable_)
        return;
    pressed_ = true;
    ApplyLook();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
    ApplyLook();
}

void Selectable::Awake() {
    // A graphic set from data wins over the one on this object. If neither exists, ApplyLook
    // returns without drawing a look.
    if (!targetGraphic)
        targetGraphic = Object().GetComponent<Graphic>();
    ApplyLook();
}

// Hover and press must not carry over to the next enable. The neutral look is set directly, since
// ApplyLook would pick a colour or sprite from the transition.
void Selectable::OnDisable() {
    hovered_ = false;
    pressed_ = false;
    if (Graphic* g = targetGraphic.Get())
        g->SetLook(Color::White(), nullptr);
}

void Selectable::ApplyLook() {
    Graphic* g = targetGraphic.Get();
    if (!g)
        return;
    const Look look = CurrentLook();
    switch (transition) {
    case Transition::None:
        g->SetLook(Color::White(), nullptr);
        break;
    case Transition::ColorTint: {
        // Indexed by the numeric value of Look, so the order here must match that enum.
        const Color colors[] = {normalColor, highlightedColor, pressedColor, selectedColor,
                                disabledColor};
        g->SetLook(colors[static_cast<int>(look)], nullptr);
        break;
    }
    case Transition::SpriteSwap: {
        // Same index order as the colours. Normal has no sprite of its own and passes null.
        const std::shared_ptr<const Sprite> sprites[] = {nullptr, highlightedSprite, pressedSprite,
                                                         selectedSprite, disabledSprite};
        g->SetLook(Color::White(), sprites[static_cast<int>(look)]);
        break;
    }
    }
}

void Selectable::Describe(TypeBuilder<Selectable> type) {
    type.EnabledField()
        .Property<bool>(
            "interactable", [](const Selectable& c) { return c.Interactable(); },
            [](Selectable& c, bool v) { c.SetInteractable(v); })
        .Field("transition", &Selectable::transition)
        .Field("normalColor", &Selectable::normalColor)
        .Field("highlightedColor", &Selectable::highlightedColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("selectedColor", &Selectable::selectedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("targetGraphic", &Selectable::targetGraphic);
    SpriteField(type, "highlightedSprite", &Selectable::highlightedSprite);
    SpriteField(type, "pressedSprite", &Selectable::pressedSprite);
    SpriteField(type, "selectedSprite", &Selectable::selectedSprite);
    SpriteField(type, "disabledSprite", &Selectable::disabledSprite);
    type.Operation("Select", &Selectable::Select);
}

} // namespace engine
