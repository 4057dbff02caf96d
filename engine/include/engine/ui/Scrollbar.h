#pragma once

#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A position from 0 to 1 shown by a handle that covers `size` of its track (the handle's
// parent). A vertical scrollbar runs BottomToTop: 1 is the top. Pressing the track moves the
// handle's centre there; dragging moves it with the pointer. Values written in are clamped (and
// snapped to numberOfSteps when above 1); a change notifies onValueChanged.
class Scrollbar : public Selectable {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(TypeBuilder<Scrollbar> type);

    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::BottomToTop;
    int numberOfSteps = 0;
    Weak<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float Size() const { return size_; }
    void SetSize(float size); // clamped to 0..1

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool TakesDrag() const override { return true; }
    void Awake() override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    // Where along the track (0..1 from the value's 0 end) a screen point lies, and the length.
    bool Track(Vector2 position, float& along, float& length) const;

    float value_ = 0.0f;
    float size_ = 0.2f;
    float grab_ = 0.0f; // where on the handle the press took it, from its 0 end, in track units
};

} // namespace engine
