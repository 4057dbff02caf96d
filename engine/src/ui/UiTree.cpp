/*
 * Flattens a canvas's object tree into a list of enabled graphics with their frames and clips.
 * Collect adds an object's graphics before its children's, so drawing the list in order puts
 * children on top.
 */
#include "engine/ui/UiTree.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

#include <algorithm>

namespace engine {

namespace {

void Collect(const GameObject& object, const UiFrame& frame, std::optional<RectF> clip,
             std::vector<UiItem>& out) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* graphic = dynamic_cast<Graphic*>(&object.ComponentAt(i));
        if (graphic && graphic->Enabled())
            out.push_back({graphic, frame, clip});
    }
    // Applied after this object's own graphics are added, so a mask clips its descendants but not
    // itself. Nested masks can only narrow the clip, and passing it by value keeps it from leaking
    // to siblings.
    if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->Enabled()) {
        const RectF own = frame.Screen();
        clip = clip ? Intersect(*clip, own) : own;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        const GameObject& child = object.Child(i);
        // Skipping a child skips its whole subtree.
        if (!child.ActiveSelf() || child.IsDestroying())
            continue;
        Collect(child, RectTransform::ChildFrame(frame, child), clip, out);
    }
}

} // namespace

std::vector<UiItem> CollectUi(Canvas& canvas) {
    std::vector<UiItem> items;
    const GameObject& root = canvas.Object();
    if (!canvas.ActiveAndEnabled())
        return items;
    const auto frame = RectTransform::FrameOf(root);
    if (!frame)
        return items;
    Collect(root, *frame, std::nullopt, items);
    return items;
}

// Rectangles that don't meet give size zero, not a negative one: spans 0..100 and 150..200 give x0
// = 150, x1 = 100 and width 0.
RectF Intersect(const RectF& a, const RectF& b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w);
    const float y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

} // namespace engine
