/*
 * Works out rectangles from anchors, pivot, size and position relative to a parent, and the scale
 * of a canvas from the screen size. The offsets are another view of anchoredPosition and
 * sizeDelta, so setting one rewrites both.
 */
#include "engine/ui/RectLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

// In a parent of 100 by 50 at 0, 0, anchors 0 to 1, sizeDelta -20, -10, a centred pivot and no
// anchoredPosition give w = 80, h = 40 and the result 10, 5, 80, 40.
RectF RectLayout::Resolve(const RectF& parent) const {
    const float ax0 = parent.x + parent.w * anchorMin.x;
    const float ay0 = parent.y + parent.h * anchorMin.y;
    const float ax1 = parent.x + parent.w * anchorMax.x;
    const float ay1 = parent.y + parent.h * anchorMax.y;
    const float w = (ax1 - ax0) + sizeDelta.x;
    const float h = (ay1 - ay0) + sizeDelta.y;
    // The pivot's place: between the anchors by the pivot fraction, moved by anchoredPosition.
    const float px = ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x;
    const float py = ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y;
    // The corner uses the unclamped size; only the returned size is kept from going negative.
    return {px - w * pivot.x, py - h * pivot.y, std::max(w, 0.0f), std::max(h, 0.0f)};
}

Point2 RectLayout::OffsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Point2 RectLayout::OffsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1.0f - pivot.x),
            anchoredPosition.y + sizeDelta.y * (1.0f - pivot.y)};
}

void RectLayout::SetOffsetMin(Point2 offset) {
    // Read before anything changes, since this corner has to stay where it is while the other one
    // moves.
    const Point2 max = OffsetMax();
    sizeDelta = {max.x - offset.x, max.y - offset.y};
    anchoredPosition = {offset.x + sizeDelta.x * pivot.x, offset.y + sizeDelta.y * pivot.y};
}

void RectLayout::SetOffsetMax(Point2 offset) {
    const Point2 min = OffsetMin();
    sizeDelta = {offset.x - min.x, offset.y - min.y};
    anchoredPosition = {min.x + sizeDelta.x * pivot.x, min.y + sizeDelta.y * pivot.y};
}

RectLayout RectLayout::Stretched() {
    RectLayout layout;
    layout.anchorMin = {0.0f, 0.0f};
    layout.anchorMax = {1.0f, 1.0f};
    layout.sizeDelta = {0.0f, 0.0f};
    return layout;
}

float CanvasScaleFactor(PixelSize screen, PixelSize reference, float match) {
    if (screen.w <= 0 || screen.h <= 0 || reference.w <= 0 || reference.h <= 0)
        return 1.0f;
    match = std::clamp(match, 0.0f, 1.0f);
    const float logW = std::log2(static_cast<float>(screen.w) / static_cast<float>(reference.w));
    const float logH = std::log2(static_cast<float>(screen.h) / static_cast<float>(reference.h));
    // Blending the logarithms treats doubling and halving alike: ratios 2 and 0.5 with match 0.5
    // give 1, where a plain average would give 1.25.
    return std::exp2(logW + (logH - logW) * match);
}

} // namespace engine
