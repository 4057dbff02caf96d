/*
 * Checks how a rectangle is worked out from its parent and how a canvas scale follows from the
 * screen size. Anchors are fractions of the parent, with y growing downwards. sizeDelta adds to
 * the span between the anchors, and the pivot says which point of the rectangle sits at the
 * anchored position.
 */
#include "engine/ui/RectLayout.h"

#include <gtest/gtest.h>

namespace engine {

TEST(RectLayoutTest, ResolvesFixedAndStretchedPlacements) {
    const RectF parent{100, 50, 1000, 500};
    struct Case {
        const char* name;
        RectLayout layout;
        RectF rect;
    };
    RectLayout centred; // 100 x 100 at the centre
    RectLayout topLeft;
    topLeft.anchorMin = topLeft.anchorMax = {0, 0};
    topLeft.pivot = {0, 0};
    topLeft.anchoredPosition = {10, 20};
    topLeft.sizeDelta = {30, 40};
    // The parent's far corner is 1100, 550. Taking off the distance 10, 20 and the size 30, 40
    // gives 1060, 490.
    RectLayout bottomRight = topLeft;
    bottomRight.anchorMin = bottomRight.anchorMax = bottomRight.pivot = {1, 1};
    bottomRight.anchoredPosition = {-10, -20};
    RectLayout inset = RectLayout::Stretched();
    // Each offset is measured from its own corner of the parent: the left edge is 100 + 20 = 120
    // and the width 1000 - 20 - 20 = 960.
    inset.SetOffsetMin({20, 10});
    inset.SetOffsetMax({-20, -10});
    RectLayout topBar; // stretched across, 80 tall, at the top
    topBar.anchorMin = {0, 0};
    topBar.anchorMax = {1, 0};
    topBar.pivot = {0.5f, 0};
    topBar.sizeDelta = {0, 80};
    RectLayout inverted = topLeft; // a negative size collapses to nothing, never negative
    inverted.sizeDelta = {-30, 10};
    const Case cases[] = {
        {"centred", centred, {550, 250, 100, 100}},
        {"topLeft", topLeft, {110, 70, 30, 40}},
        {"bottomRight", bottomRight, {1060, 490, 30, 40}},
        {"stretched", RectLayout::Stretched(), parent},
        {"inset", inset, {120, 60, 960, 480}},
        {"topBar", topBar, {100, 50, 1000, 80}},
        {"inverted", inverted, {110, 70, 0, 10}},
    };
    for (const Case& c : cases) {
        const RectF r = c.layout.Resolve(parent);
        EXPECT_FLOAT_EQ(r.x, c.rect.x) << c.name;
        EXPECT_FLOAT_EQ(r.y, c.rect.y) << c.name;
        EXPECT_FLOAT_EQ(r.w, c.rect.w) << c.name;
        EXPECT_FLOAT_EQ(r.h, c.rect.h) << c.name;
    }
}

TEST(RectLayoutTest, OffsetsRoundTrip) {
    RectLayout layout;
    // An off-centre pivot makes each offset depend on position and size together, so setting the
    // second must not disturb the first. The height ends as 70 - (-30) = 100.
    layout.pivot = {0.25f, 0.75f};
    layout.SetOffsetMin({-40, -30});
    layout.SetOffsetMax({60, 70});
    EXPECT_FLOAT_EQ(layout.OffsetMin().x, -40);
    EXPECT_FLOAT_EQ(layout.OffsetMin().y, -30);
    EXPECT_FLOAT_EQ(layout.OffsetMax().x, 60);
    EXPECT_FLOAT_EQ(layout.sizeDelta.y, 100);
}

TEST(CanvasScaleTest, FollowsWidthHeightOrBlend) {
    const PixelSize ref{1920, 1080};
    EXPECT_FLOAT_EQ(CanvasScaleFactor({3840, 2160}, ref, 0.5f), 2.0f);
    EXPECT_FLOAT_EQ(CanvasScaleFactor({2520, 1080}, ref, 1.0f), 1.0f); // a 21:9 screen by height
    EXPECT_FLOAT_EQ(CanvasScaleFactor({960, 1080}, ref, 0.0f), 0.5f);
    // The ratios are 1 by width and 0.5 by height; an even blend gives sqrt(1 * 0.5) = 0.7071, not
    // the plain mean of 0.75.
    EXPECT_NEAR(CanvasScaleFactor({1920, 540}, ref, 0.5f), 0.7071f, 1e-4f);
    // An empty screen gives a scale of 1 rather than 0.
    EXPECT_FLOAT_EQ(CanvasScaleFactor({0, 0}, ref, 0.5f), 1.0f);
    EXPECT_GT(CanvasScaleFactor({1, 1}, ref, 0.5f), 0.0f);
    EXPECT_GT(CanvasScaleFactor({8000, 1000}, ref, 7.0f), 0.0f); // match is clamped
}

} // namespace engine
