/*
 * Keeps a number within a range, shows it through the anchors of a fill and a handle, and turns
 * pointer positions back into values. Changes to the value or its bounds meet in Set, which
 * clamps, stores, redraws and, if asked, notifies. A press or drag runs through SetFromPointer,
 * SetNormalizedValue and SetValue, so it notifies just as code does. NormalizedValue gives
 * UpdateVisuals the fraction from 0 to 1 that it draws.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/data/ComponentRegistry.h"

#include <algorithm>
#include <cmath>

namespace engine {

// NaN is replaced first because it can't be ordered by a clamp. The bounds are sorted because
// std::clamp needs lo <= hi, which lets a range run backwards, such as from 10 to 0.
float Slider::Clamp(float v) const {
    if (std::isnan(v))
        v = minValue_;
    const float lo = std::min(minValue_, maxValue_);
    const float hi = std::max(minValue_, maxValue_);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    const float clamped = Clamp(v);
    const bool changed = clamped != value_;
    value_ = clamped;
    // Redraw even when the value is the same, because its place in the range may have moved: 5 in
    // 0..10 sits at 0.5, but at 0.25 once the maximum is 20.
    UpdateVisuals();
    if (changed && notify)
        onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::SetMinValue(float v) {
    minValue_ = v;
    // Clamp the stored value to the new bound. Listeners hear of it if that changes the value.
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero. A backwards one works: 8 in a range from 10 to 0 gives
    // -2 / -10 = 0.2.
    if (maxValue_ == minValue_)
        return 0.0f;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(minValue_ + (maxValue_ - minValue_) * t);
}

void Slider::Awake() {
    Selectable::Awake();
    // Plain fields such as wholeNumbers and the rects don't call Set when loaded, so the starting
    // value goes through it once here, silently.
    Set(value_, false);
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    const bool horizontal =
        direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    // Layout runs top-down: the "up" directions fill from the bottom (y = 1).
    const bool reversed =
        direction == Direction::RightToLeft || direction == Direction::BottomToTop;
    if (RectTransform* fill = fillRect.Get()) {
        Point2 lo{0.0f, 0.0f};
        Point2 hi{1.0f, 1.0f};
        // a and b are the start and end anchors on the sliding axis; the other axis stays at 0..1.
        // With t = 0.3, LeftToRight fills x from 0 to 0.3 and BottomToTop fills y from 0.7 to 1.
        float& a = horizontal ? lo.x : lo.y;
        float& b = horizontal ? hi.x : hi.y;
        if (reversed)
            a = 1.0f - t;
        else
            b = t;
        fill->layout.anchorMin = lo;
        fill->layout.anchorMax = hi;
    }
    if (RectTransform* handle = handleRect.Get()) {
        // Both anchors get the same point on the sliding axis, so the handle moves along it
        // without stretching.
        const float at = reversed ? 1.0f - t : t;
        if (horizontal) {
            handle->layout.anchorMin = {at, 0.0f};
            handle->layout.anchorMax = {at, 1.0f};
        } else {
            handle->layout.anchorMin = {0.0f, at};
            handle->layout.anchorMax = {1.0f, at};
        }
    }
}

// Measures the pointer against the parent of the handle, or else of the fill, because their
// anchors are fractions of that parent. With neither, the slider's own rectangle is used.
void Slider::SetFromPointer(Vector2 position) {
    const GameObject* area = nullptr;
    if (const RectTransform* handle = handleRect.Get())
        area = handle->Object().Parent();
    else if (const RectTransform* fill = fillRect.Get())
        area = fill->Object().Parent();
    if (!area)
        area = &Object();
    const auto frame = RectTransform::FrameOf(*area);
    if (!frame)
        return;
    const RectF r = frame->Screen();
    const bool horizontal =
        direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const float span = horizontal ? r.w : r.h;
    if (span <= 0.0f)
        return;
    float t = horizontal ? (position.x - r.x) / span : (position.y - r.y) / span;
    // A drag beyond either end holds the slider at that end.
    t = std::clamp(t, 0.0f, 1.0f);
    // Undoes the mirroring in UpdateVisuals: a quarter of the way down a BottomToTop slider, t
    // goes from 0.25 to 0.75.
    if (direction == Direction::RightToLeft || direction == Direction::BottomToTop)
        t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // The base handler's early return for a disabled control doesn't stop this method, so the test
    // is needed again.
    if (Interactable())
        SetFromPointer(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (Interactable())
        SetFromPointer(event.position);
}

// Values from data set the starting state and notify nobody; code that changes them goes
// through SetValue and notifies.
void Slider::Describe(TypeBuilder<Slider> type) {
    Selectable::Describe(type);
    type.Property<float>(
            "minValue", [](const Slider& c) { return c.MinValue(); },
            [](Slider& c, float v) { c.SetMinValue(v); })
        .Property<float>(
            "maxValue", [](const Slider& c) { return c.MaxValue(); },
            [](Slider& c, float v) { c.SetMaxValue(v); })
        .Property<float>(
            "value", [](const Slider& c) { return c.Value(); },
            [](Slider& c, float v) { c.SetValueWithoutNotify(v); })
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("direction", &Slider::direction)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Property<std::vector<OperationCall>>(
            "onValueChanged", [](const Slider& c) { return c.onValueChanged.persistentCalls; },
            [](Slider& c, std::vector<OperationCall> v) {
                c.onValueChanged.persistentCalls = std::move(v);
            });
}

} // namespace engine
