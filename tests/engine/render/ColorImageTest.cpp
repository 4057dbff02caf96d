/*
 * Checks colour parsing and byte conversion, then alpha blending and clipping when one bitmap is
 * drawn onto another.
 */
#include "engine/core/Color.h"
#include "engine/render/Bitmap.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {

TEST(ColorTest, ParsesHexAndRejectsTheRest) {
    EXPECT_EQ(Color::FromHex("#FF0000"), Color::FromBytes(255, 0, 0));
    EXPECT_EQ(Color::FromHex("#1b142680"), Color::FromBytes(0x1B, 0x14, 0x26, 0x80));
    for (const char* bad : {"", "FF0000", "#FF00", "#GG0000", "#FF00001", "#"})
        EXPECT_FALSE(Color::FromHex(bad)) << bad;
}

TEST(ColorTest, ToByteClampsAndTreatsNanAsZero) {
    EXPECT_EQ(Color::ToByte(-1.0f), 0);
    EXPECT_EQ(Color::ToByte(2.0f), 255);
    // 0.5 * 255 is 127.5, which rounds up to 128.
    EXPECT_EQ(Color::ToByte(0.5f), 128);
    // NaN fails every ordered comparison, so clamping by comparisons alone might let it through.
    EXPECT_EQ(Color::ToByte(std::nanf("")), 0);
}

TEST(BitmapTest, BlitBlendsByAlphaAndClipsAtEveryEdge) {
    Bitmap dst(4, 4, Color::Black());
    Bitmap half(2, 2, {1.0f, 1.0f, 1.0f, 0.5f});
    dst.Blit(half, 3, 3); // only one pixel lands
    // Only the source's bottom right pixel lands, at (0, 0).
    dst.Blit(half, -1, -1);
    EXPECT_NEAR(dst.At(3, 3).r, 0.5f, 0.01f);
    EXPECT_NEAR(dst.At(0, 0).r, 0.5f, 0.01f);
    EXPECT_EQ(dst.At(1, 1), Color::Black());
    EXPECT_EQ(dst.At(3, 3).a, 1.0f);
    // Reading outside the bitmap gives a clear colour.
    EXPECT_EQ(dst.At(9, 9), Color::Clear());
}

} // namespace engine
