#pragma once

#include "engine/render/OrthoProjection.h"
#include "engine/render/PixelSize.h"
#include "engine/render/RectF.h"

namespace engine {

// The placement of a UI element inside its parent's rectangle, in canvas units (the 1920 x 1080
// reference frame scaled by the canvas). Coordinates grow right and down; anchors are
// fractions of the parent's rectangle from its top-left corner. With both anchors equal the
// element has a fixed size (`sizeDelta`) and sits `anchoredPosition` away from the anchor;
// with anchors apart it stretches with the parent, and `sizeDelta` is what it adds to the
// anchored span. The pivot is the point of the element that `anchoredPosition` places.
struct RectLayout {
    Point2 anchorMin{0.5f, 0.5f};
    Point2 anchorMax{0.5f, 0.5f};
    Point2 pivot{0.5f, 0.5f};
    Point2 anchoredPosition;
    Point2 sizeDelta{100.0f, 100.0f};

    // The rectangle inside `parent`.
    RectF Resolve(const RectF& parent) const;

    // The corners' distances from the anchors (the other way to write the same placement):
    // offsetMin is the top-left corner's, offsetMax the bottom-right one's.
    Point2 OffsetMin() const;
    Point2 OffsetMax() const;
    void SetOffsetMin(Point2 offset);
    void SetOffsetMax(Point2 offset);

    // Anchors at the parent's corners and offsets zero: covers the parent exactly.
    static RectLayout Stretched();
};

// How much a canvas scales its reference frame on a screen: the width and height ratios
// blended in log space, `match` 0 following the width, 1 the height. Never zero or negative.
float CanvasScaleFactor(PixelSize screen, PixelSize reference, float match);

} // namespace engine
