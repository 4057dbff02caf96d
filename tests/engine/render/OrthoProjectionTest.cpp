/*
 * Checks the mapping between world units and screen pixels in both directions, including very
 * small, very wide and empty screens.
 */
#include "engine/render/OrthoProjection.h"
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

namespace engine {

TEST(OrthoProjectionTest, ReferenceFrameIsOneHundredPixelsPerUnit) {
    OrthoProjection view;
    EXPECT_FLOAT_EQ(view.PixelsPerUnit(), PIXELS_PER_UNIT);
    EXPECT_FLOAT_EQ(view.VisibleWidth(), 19.2f);
    const Point2 p = view.WorldToScreen({1.0f, 1.0f});
    // The centre of a 1920 by 1080 screen is (960, 540), and one unit is 100 pixels: 960 + 100 and
    // 540 - 100.
    EXPECT_FLOAT_EQ(p.x, 1060.0f);
    EXPECT_FLOAT_EQ(p.y, 440.0f); // world y up, pixels down
}

TEST(OrthoProjectionTest, RoundTripsOnAnyScreenAndSurvivesDegenerateOnes) {
    for (PixelSize screen : {PixelSize{1, 1}, PixelSize{8000, 1000}, PixelSize{640, 360}}) {
        OrthoProjection view{{3.0f, -2.0f}, 6.0f, screen};
        const Point2 w = view.ScreenToWorld(view.WorldToScreen({-1.5f, 4.0f}));
        EXPECT_NEAR(w.x, -1.5f, 1e-3f);
        EXPECT_NEAR(w.y, 4.0f, 1e-3f);
    }
    // With no height and no screen the scale is 0, and the way back must not divide by it.
    OrthoProjection flat{{0, 0}, 0.0f, {0, 0}};
    EXPECT_EQ(flat.PixelsPerUnit(), 0.0f);
    EXPECT_EQ(flat.ScreenToWorld({5, 5}), (Point2{0, 0}));
}

} // namespace engine
