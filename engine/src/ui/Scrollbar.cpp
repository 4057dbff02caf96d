/*
 * Maps a value between 0 and 1 to the place of a handle on its track, and pointer positions back
 * to a value. Set is the one way the value changes: it limits and steps the value, moves the
 * handle through UpdateVisuals and then may notify. OnPointerDown records in grab_ where the
 * handle was taken, and OnDrag relies on it. Positions along the track are fractions counted from
 * the end where the value is 0.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/core/GameObject.h"
#include "engine/data/ComponentRegistry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool Horizontal(Scrollbar::Direction d) {
    return d == Scrollbar::Direction::LeftToRight || d == Scrollbar::Direction::RightToLeft;
}

// Whether the value's 0 end is at the screen's low coordinate (left or top).
bool ZeroAtLow(Scrollbar::Direction d) {
    return d == Scrollbar::Direction::LeftToRight || d == Scrollbar::Direction::TopToBottom;
}

} // namespace

void Scrollbar::Set(float v, bool notify) {
    // Checked before the clamp, which would pass a NaN on.
    if (std::isnan(v))
        v = 0.0f;
    v = std::clamp(v, 0.0f, 1.0f);
    // Snaps to evenly spaced values with both ends included. With 5 steps, 0.6 * 4 = 2.4 rounds to
    // 2 and gives 0.5. One step or less means no snapping.
    if (numberOfSteps > 1)
        v = std::round(v * static_cast<float>(numberOfSteps - 1)) /
            static_cast<float>(numberOfSteps - 1);
    const bool changed = v != value_;
    value_ = v;
    // Done before the event, so listeners find the value and the handle already up to date.
    UpdateVisuals();
    if (changed && notify)
        onValueChanged.Invoke(value_);
}

void Scrollbar::SetValue(float v) {
    Set(v, true);
}
void Scrollbar::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Scrollbar::SetSize(float size) {
    size_ = std::isnan(size) ? 0.0f : std::clamp(size, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::Awake() {
    Selectable::Awake();
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (!handle)
        return;
    // The handle takes up size_ of the track, so its start has just the rest to move in. Value
    // 0.25 with size 0.2 covers 0.2 to 0.4, or 0.6 to 0.8 when the direction is reversed.
    const float start = value_ * (1.0f - size_);
    float lo = start;
    float hi = start + size_;
    if (!ZeroAtLow(direction)) {
        lo = 1.0f - (start + size_);
        hi = 1.0f - start;
    }
    if (Horizontal(direction)) {
        // The handle is placed by its anchors alone, and across the track they span the full
        // width.
        handle->layout.anchorMin = {lo, 0.0f};
        handle->layout.anchorMax = {hi, 1.0f};
    } else {
        handle->layout.anchorMin = {0.0f, lo};
        handle->layout.anchorMax = {1.0f, hi};
    }
}

bool Scrollbar::Track(Vector2 position, float& along, float& length) const {
    const RectTransform* handle = handleRect.Get();
    // The handle's anchors refer to its parent, so that is the track; without a handle or parent
    // the scrollbar's own object serves.
    const GameObject* track =
        handle && handle->Object().Parent() ? handle->Object().Parent() : &Object();
    const auto frame = RectTransform::FrameOf(*track);
    if (!frame)
        return false;
    const RectF r = frame->Screen();
    const bool horizontal = Horizontal(direction);
    length = horizontal ? r.w : r.h;
    if (length <= 0.0f)
        return false;
    // Not clamped: a pointer beyond the track gives values below 0 or above 1, which Set limits
    // later.
    along = horizontal ? (position.x - r.x) / length : (position.y - r.y) / length;
    if (!ZeroAtLow(direction))
        along = 1.0f - along;
    return true;
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    float along = 0.0f, length = 0.0f;
    if (!Interactable() || !Track(event.position, along, length))
        return;
    const float start = value_ * (1.0f - size_);
    if (along >= start && along <= start + size_) {
        grab_ = along - start; // took the handle: it keeps its place under the pointer
        return;
    }
    // A press beside the handle brings its middle under the pointer. At 0.7 with size 0.2, the
    // value becomes (0.7 - 0.1) / 0.8 = 0.75, so the handle covers 0.6 to 0.8.
    grab_ = size_ * 0.5f;
    // A handle that fills the track has nowhere to go, and the division would be by zero.
    if (size_ < 1.0f)
        SetValue((along - grab_) / (1.0f - size_));
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    float along = 0.0f, length = 0.0f;
    if (!Interactable() || size_ >= 1.0f || !Track(event.position, along, length))
        return;
    // Subtracting grab_ keeps the point that was taken under the pointer, so the handle does not
    // jump when a drag begins.
    SetValue((along - grab_) / (1.0f - size_));
}

void Scrollbar::Describe(TypeBuilder<Scrollbar> type) {
    Selectable::Describe(type);
    // Setting the value from data does not notify, so loading a scene calls no listeners.
    type.Property<float>(
            "value", [](const Scrollbar& c) { return c.Value(); },
            [](Scrollbar& c, float v) { c.SetValueWithoutNotify(v); })
        .Property<float>(
            "size", [](const Scrollbar& c) { return c.Size(); },
            [](Scrollbar& c, float v) { c.SetSize(v); })
        .Field("numberOfSteps", &Scrollbar::numberOfSteps)
        .Field("direction", &Scrollbar::direction)
        .Field("handleRect", &Scrollbar::handleRect)
        .Property<std::vector<OperationCall>>(
            "onValueChanged", [](const Scrollbar& c) { return c.onValueChanged.persistentCalls; },
            [](Scrollbar& c, std::vector<OperationCall> v) {
                c.onValueChanged.persistentCalls = std::move(v);
            });
}

} // namespace engine
