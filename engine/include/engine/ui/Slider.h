#pragma once

#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A value between minValue and maxValue, shown by a fill (its anchors follow the value) and a
// handle, and set by pressing or dragging along the handle's parent (or the fill's, or the
// slider's own rectangle). Values written in, by the pointer or by code, are clamped to the
// range (and rounded with wholeNumbers); a change notifies onValueChanged with the new value.
class Slider : public Selectable {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(TypeBuilder<Slider> type);

    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    bool wholeNumbers = false;
    Weak<RectTransform> fillRect;
    Weak<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    // Changing the range clamps the value again (and notifies if it moved).
    void SetMinValue(float v);
    void SetMaxValue(float v);

    float Value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool TakesDrag() const override { return true; }
    void Awake() override;

private:
    float Clamp(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(Vector2 position);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
};

} // namespace engine
