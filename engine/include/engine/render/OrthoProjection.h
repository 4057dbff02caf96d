#pragma once

#include "engine/render/PixelSize.h"

namespace engine {

// A point in world units (y up) or in output pixels (y down), depending on the call.
struct Point2 {
    float x = 0.0f;
    float y = 0.0f;
    constexpr bool operator==(const Point2&) const = default;
};

// What an orthographic camera shows: `size` is half the visible height in world units, the
// width follows the screen's aspect ratio. World y grows upwards, pixel y downwards.
struct OrthoProjection {
    Point2 center;
    float size = 5.4f;
    PixelSize screen{1920, 1080};

    // Output pixels per world unit; 0 for a degenerate camera or screen.
    float PixelsPerUnit() const;
    float VisibleWidth() const;
    Point2 WorldToScreen(Point2 world) const;
    Point2 ScreenToWorld(Point2 pixel) const;
};

} // namespace engine
