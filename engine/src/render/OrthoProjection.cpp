/*
 * Converts between world units with y up and screen pixels with y down. Half the visible height is
 * size, so a size of 5 on a screen 1000 px high gives 100 pixels per unit on both axes.
 */
#include "engine/render/OrthoProjection.h"

namespace engine {

float OrthoProjection::PixelsPerUnit() const {
    if (!(size > 0.0f) || screen.h <= 0)
        return 0.0f;
    return static_cast<float>(screen.h) / (2.0f * size);
}

float OrthoProjection::VisibleWidth() const {
    if (screen.h <= 0)
        return 0.0f;
    return 2.0f * size * static_cast<float>(screen.w) / static_cast<float>(screen.h);
}

Point2 OrthoProjection::WorldToScreen(Point2 world) const {
    const float ppu = PixelsPerUnit();
    return {static_cast<float>(screen.w) * 0.5f + (world.x - center.x) * ppu,
            static_cast<float>(screen.h) * 0.5f - (world.y - center.y) * ppu};
}

Point2 OrthoProjection::ScreenToWorld(Point2 pixel) const {
    const float ppu = PixelsPerUnit();
    // The scale is 0 when size or screen height is not positive; the center is returned rather
    // than dividing by it.
    if (ppu <= 0.0f)
        return center;
    return {center.x + (pixel.x - static_cast<float>(screen.w) * 0.5f) / ppu,
            center.y - (pixel.y - static_cast<float>(screen.h) * 0.5f) / ppu};
}

} // namespace engine
