/*
 * Scrolls a content rectangle behind a viewport by changing the content's anchoredPosition. Drags,
 * scrollbar events and the normalized setters all rely on Measure, which compares the two screen
 * rectangles afresh each time, so no scroll position is stored here. After a move SyncScrollbars
 * passes size and value on to the scrollbars without notifying, which keeps their events from
 * coming back. Update follows exchanged scrollbars and pulls the content back within bounds.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/data/ComponentRegistry.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Fills out for one axis, with overflow and scrolled in screen pixels and unit as pixels per
// layout unit. False means there is nothing to measure: no content, no frame for one of the two,
// or a scale of zero. The callers then leave the content where it is.
bool ScrollRect::Measure(bool vertically, Extent& out) const {
    const RectTransform* c = content.Get();
    if (!c)
        return false;
    const auto contentFrame = c->Frame();
    const RectTransform* v = viewport.Get();
    // Without a viewport, the object's own frame is the visible area.
    const auto viewFrame = v ? v->Frame() : RectTransform::FrameOf(Object());
    if (!contentFrame || !viewFrame)
        return false;
    const RectF cr = contentFrame->Screen();
    const RectF vr = viewFrame->Screen();
    out.unit = std::abs(vertically ? contentFrame->scaleY : contentFrame->scaleX);
    if (out.unit <= 0.0f)
        return false;
    // Content 300 high in a view of 100 overflows by 200; if its top is 50 above the view's top,
    // scrolled is 50.
    out.overflow = std::max(0.0f, vertically ? cr.h - vr.h : cr.w - vr.w);
    out.scrolled = vertically ? vr.y - cr.y : vr.x - cr.x;
    return true;
}

float ScrollRect::Normalized(bool vertically) const {
    Extent e;
    // With nothing to scroll, the position reads as the start: top or left.
    if (!Measure(vertically, e) || e.overflow <= 0.0f)
        return vertically ? 1.0f : 0.0f;
    // Clamped, as content may lie out of bounds for a moment. 50 of 200 gives t = 0.25, which is
    // 0.75 vertically.
    const float t = std::clamp(e.scrolled / e.overflow, 0.0f, 1.0f);
    // Vertically 1 is the top (nothing scrolled); horizontally 0 is the left.
    return vertically ? 1.0f - t : t;
}

void ScrollRect::SetNormalized(bool vertically, float value) {
    RectTransform* c = content.Get();
    Extent e;
    if (!c || !Measure(vertically, e))
        return;
    // A NaN goes to the start, since the clamp below would not stop it.
    if (std::isnan(value))
        value = vertically ? 1.0f : 0.0f;
    value = std::clamp(value, 0.0f, 1.0f);
    // With overflow 200, a vertical 0.5 wants 100 pixels scrolled. From 50 at unit 2 the move is
    // (50 - 100) / 2 = -25, which shifts the content up by 50 pixels.
    const float wanted = (vertically ? 1.0f - value : value) * e.overflow;
    // Moving the content by d pixels moves its anchored position by d / unit.
    const float move = (e.scrolled - wanted) / e.unit;
    if (vertically)
        c->layout.anchoredPosition.y += move;
    else
        c->layout.anchoredPosition.x += move;
    SyncScrollbars();
}

float ScrollRect::VerticalNormalizedPosition() const {
    return Normalized(true);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalized(true, value);
}
float ScrollRect::HorizontalNormalizedPosition() const {
    return Normalized(false);
}
void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalized(false, value);
}

// The content follows the pointer, so a drag upwards scrolls further down: scrolled 50 with
// delta.y = -30 becomes 80.
void ScrollRect::OnDrag(const PointerEvent& event) {
    RectTransform* c = content.Get();
    if (!c)
        return;
    Extent e;
    if (vertical && Measure(true, e) && e.overflow > 0.0f) {
        // Keep within bounds: scrolled stays between 0 and the overflow.
        const float scrolled = std::clamp(e.scrolled - event.delta.y, 0.0f, e.overflow);
        c->layout.anchoredPosition.y += (e.scrolled - scrolled) / e.unit;
    }
    // Measured separately, as e still holds the vertical values.
    if (horizontal && Measure(false, e) && e.overflow > 0.0f) {
        const float scrolled = std::clamp(e.scrolled - event.delta.x, 0.0f, e.overflow);
        c->layout.anchoredPosition.x += (e.scrolled - scrolled) / e.unit;
    }
    SyncScrollbars();
}

void ScrollRect::SyncScrollbars() {
    Extent e;
    if (Scrollbar* bar = verticalScrollbar.Get(); bar && Measure(true, e)) {
        // The bar's size is the visible share of the content. 300 pixels with an overflow of 200
        // leave 100 in view, a size of one third; content that fits gives 1.
        const float total = content ? content->ScreenRect().value_or(RectF{}).h : 0.0f;
        const float view = total - e.overflow;
        bar->SetSize(total > 0.0f ? view / total : 1.0f);
        bar->SetValueWithoutNotify(Normalized(true));
    }
    if (Scrollbar* bar = horizontalScrollbar.Get(); bar && Measure(false, e)) {
        const float total = content ? content->ScreenRect().value_or(RectF{}).w : 0.0f;
        const float view = total - e.overflow;
        bar->SetSize(total > 0.0f ? view / total : 1.0f);
        bar->SetValueWithoutNotify(Normalized(false));
    }
}

void ScrollRect::OnEnable() {
    if (Scrollbar* bar = verticalScrollbar.Get()) {
        verticalListener_ =
            bar->onValueChanged.AddListener([this](float v) { SetNormalized(true, v); });
        // Remembers which bar holds the listener, because the public field may point to another
        // one by the time it has to be removed.
        listenedVertical_ = bar;
    }
    if (Scrollbar* bar = horizontalScrollbar.Get()) {
        horizontalListener_ =
            bar->onValueChanged.AddListener([this](float v) { SetNormalized(false, v); });
        listenedHorizontal_ = bar;
    }
}

void ScrollRect::OnDisable() {
    if (Scrollbar* bar = listenedVertical_.Get())
        bar->onValueChanged.RemoveListener(verticalListener_);
    if (Scrollbar* bar = listenedHorizontal_.Get())
        bar->onValueChanged.RemoveListener(horizontalListener_);
    // Forgotten so that a second call does not remove the listeners again.
    listenedVertical_.Reset();
    listenedHorizontal_.Reset();
}

void ScrollRect::Update() {
    // Scrollbars given after the view was enabled are listened to from now on.
    if (!(verticalScrollbar == listenedVertical_) ||
        !(horizontalScrollbar == listenedHorizontal_)) {
        // In this order the old bars lose their listeners before the new ones are recorded over
        // them.
        OnDisable();
        OnEnable();
    }
    // Content that shrank (or a layout that moved it) is brought back within bounds.
    Extent e;
    // Normalized clamps its result, so writing it back puts the content on the nearest bound:
    // scrolled 250 of 200 returns to 200.
    if (vertical && Measure(true, e) && (e.scrolled < 0.0f || e.scrolled > e.overflow))
        SetNormalized(true, Normalized(true));
    if (horizontal && Measure(false, e) && (e.scrolled < 0.0f || e.scrolled > e.overflow))
        SetNormalized(false, Normalized(false));
    // Repeated each frame, since the content's size can change without any scrolling.
    SyncScrollbars();
}

void ScrollRect::Describe(TypeBuilder<ScrollRect> type) {
    type.EnabledField()
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("verticalScrollbar", &ScrollRect::verticalScrollbar)
        .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
        .Property<float>(
            "verticalNormalizedPosition",
            [](const ScrollRect& c) { return c.VerticalNormalizedPosition(); },
            [](ScrollRect& c, float v) { c.SetVerticalNormalizedPosition(v); });
}

} // namespace engine
