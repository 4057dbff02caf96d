/*
 * Finds where a UI object lies on the screen. FrameOf climbs to the root canvas, which supplies a
 * frame of the screen's size in canvas units, and on the way back ChildFrame applies each object's
 * layout and scale. A UiFrame keeps a local rectangle plus the origin and scale that map it to
 * pixels, and Screen performs that mapping. Nothing is cached, so a changed layout shows in the
 * next call.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectF UiFrame::Screen() const {
    RectF r{originX + local.x * scaleX, originY + local.y * scaleY, local.w * scaleX,
            local.h * scaleY};
    // A negative scale mirrors the frame and makes the size negative, so the low corner is moved
    // to keep sizes positive. x = 90 with w = -20 becomes x = 70 with w = 20.
    if (r.w < 0.0f) {
        r.x += r.w;
        r.w = -r.w;
    }
    if (r.h < 0.0f) {
        r.y += r.h;
        r.h = -r.h;
    }
    return r;
}

Vector2 RectTransform::offsetMin() const {
    const Point2 p = layout.OffsetMin();
    return {p.x, p.y};
}

Vector2 RectTransform::offsetMax() const {
    const Point2 p = layout.OffsetMax();
    return {p.x, p.y};
}

std::optional<UiFrame> RectTransform::Frame() const {
    return FrameOf(Object());
}

std::optional<RectF> RectTransform::ScreenRect() const {
    const auto frame = Frame();
    if (!frame)
        return std::nullopt;
    return frame->Screen();
}

std::optional<UiFrame> RectTransform::FrameOf(const GameObject& object) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    const GameObject* parent = object.Parent();
    // An enabled canvas starts a new frame only with no canvas above it; a nested one is laid out
    // like any other child.
    const bool root =
        canvas && canvas->Enabled() && (!parent || !parent->GetComponentInParent<Canvas>());
    if (root) {
        const float s = canvas->ScaleFactor();
        UiFrame frame;
        // Canvas units are pixels divided by the scale: a screen 1920 wide at scale 2 is 960 units
        // wide.
        frame.local = {0.0f, 0.0f, static_cast<float>(Screen::Width()) / s,
                       static_cast<float>(Screen::Height()) / s};
        frame.scaleX = frame.scaleY = s;
        return frame;
    }
    // Reached the top without a root canvas, so the object has no place on the screen and every
    // caller below gets nullopt.
    if (!parent)
        return std::nullopt;
    auto frame = FrameOf(*parent);
    if (!frame)
        return std::nullopt;
    return ChildFrame(*frame, object);
}

UiFrame RectTransform::ChildFrame(const UiFrame& parent, const GameObject& child) {
    UiFrame frame = parent;
    const RectTransform* rt = child.GetComponent<RectTransform>();
    // An object without a RectTransform passes its parent's frame on to its children, and its own
    // scale is not applied.
    if (!rt)
        return frame;
    frame.local = rt->layout.Resolve(parent.local);
    const Vector2 k = child.GetTransform().LocalScale();
    if (k.x != 1.0f || k.y != 1.0f) {
        // The pivot has to stay on the same pixel when the scale changes, so the origin makes up
        // the difference. With origin 0, scale 2, px = 50 and k = 0.5 the origin becomes 50, and
        // 50 + 1 * 50 is still pixel 100.
        const float px = frame.local.x + frame.local.w * rt->layout.pivot.x;
        const float py = frame.local.y + frame.local.h * rt->layout.pivot.y;
        frame.originX += frame.scaleX * px * (1.0f - k.x);
        frame.originY += frame.scaleY * py * (1.0f - k.y);
        // Only after the origin was moved, which needs the scale from before.
        frame.scaleX *= k.x;
        frame.scaleY *= k.y;
    }
    return frame;
}

void RectTransform::Describe(TypeBuilder<RectTransform> type) {
    using R = RectTransform;
    // offsetMin and offsetMax are derived from the position, size and pivot listed before them,
    // not stored on their own.
    type.Property<Vector2>(
            "anchorMin", [](const R& c) { return c.anchorMin(); },
            [](R& c, Vector2 v) { c.SetAnchorMin(v); })
        .Property<Vector2>(
            "anchorMax", [](const R& c) { return c.anchorMax(); },
            [](R& c, Vector2 v) { c.SetAnchorMax(v); })
        .Property<Vector2>(
            "pivot", [](const R& c) { return c.pivot(); }, [](R& c, Vector2 v) { c.SetPivot(v); })
        .Property<Vector2>(
            "anchoredPosition", [](const R& c) { return c.anchoredPosition(); },
            [](R& c, Vector2 v) { c.SetAnchoredPosition(v); })
        .Property<Vector2>(
            "sizeDelta", [](const R& c) { return c.sizeDelta(); },
            [](R& c, Vector2 v) { c.SetSizeDelta(v); })
        .Property<Vector2>(
            "offsetMin", [](const R& c) { return c.offsetMin(); },
            [](R& c, Vector2 v) { c.SetOffsetMin(v); })
        .Property<Vector2>(
            "offsetMax", [](const R& c) { return c.offsetMax(); },
            [](R& c, Vector2 v) { c.SetOffsetMax(v); });
}

} // namespace engine
