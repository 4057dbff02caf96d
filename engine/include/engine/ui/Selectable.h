#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/render/Sprite.h"
#include "engine/ui/PointerHandler.h"

#include <memory>

namespace engine {

class Graphic;

// The base of the controls: an interactable flag and the looks the control puts on its target
// graphic (by default the graphic on its own object) as it is hovered, pressed, selected or
// made non-interactable. Selection is the event system's: a selectable is selected while it is
// the current selected object.
class Selectable : public Component, public PointerHandler {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(TypeBuilder<Selectable> type);

    enum class Transition { None, ColorTint, SpriteSwap };
    enum class Look { Normal, Highlighted, Pressed, Selected, Disabled };

    Transition transition = Transition::ColorTint;
    Color normalColor = Color::White();
    Color highlightedColor = Color::FromBytes(245, 245, 245);
    Color pressedColor = Color::FromBytes(200, 200, 200);
    Color selectedColor = Color::FromBytes(245, 245, 245);
    Color disabledColor = Color::FromBytes(200, 200, 200, 128);
    std::shared_ptr<const Sprite> highlightedSprite;
    std::shared_ptr<const Sprite> pressedSprite;
    std::shared_ptr<const Sprite> selectedSprite;
    std::shared_ptr<const Sprite> disabledSprite;
    Weak<Graphic> targetGraphic;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);

    bool IsSelected() const;
    bool IsHighlighted() const { return hovered_; }
    bool IsPressed() const { return pressed_; }
    // Disabled beats pressed, pressed beats selected, selected beats highlighted.
    Look CurrentLook() const;

    // Makes this the event system's selected object (nothing without an event system).
    void Select();

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnSelect() override { ApplyLook(); }
    void OnDeselect() override { ApplyLook(); }

    void Awake() override;
    void Update() override { ApplyLook(); }
    void OnDisable() override;

protected:
    void ApplyLook();

private:
    bool interactable_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
};

} // namespace engine
