#pragma once

namespace engine {

// An axis-aligned rectangle in pixels, y growing downwards (screen space).
struct RectF {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    constexpr bool Contains(float px, float py) const {
        return px >= x && py >= y && px < x + w && py < y + h;
    }
    constexpr bool operator==(const RectF&) const = default;
};

} // namespace engine
