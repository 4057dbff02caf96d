/*
 * Checks colour parsing and rounding, then how a Bitmap blends, clips and owns its pixels. Colours
 * are floats from 0 to 1 on the outside, and the adopted pixels are four bytes each in the order
 * red, green, blue, alpha.
 */
#include "engine/core/Color.h"
#include "engine/render/Bitmap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

TEST(ColorTest, ParsesHexAndRejectsTheRest) {
    EXPECT_EQ(Color::FromHex("#FF0000"), Color::FromBytes(255, 0, 0));
    EXPECT_EQ(Color::FromHex("#1b142680"), Color::FromBytes(0x1B, 0x14, 0x26, 0x80));
    // Only six or eight digits after the # are accepted; "#FF00001" has seven.
    for (const char* bad : {"", "FF0000", "#FF00", "#GG0000", "#FF00001", "#"})
        EXPECT_FALSE(Color::FromHex(bad)) << bad;
}

TEST(ColorTest, ToByteClampsAndTreatsNanAsZero) {
    EXPECT_EQ(Color::ToByte(-1.0f), 0);
    EXPECT_EQ(Color::ToByte(2.0f), 255);
    // 0.5 * 255 = 127.5, which rounds up.
    EXPECT_EQ(Color::ToByte(0.5f), 128);
    EXPECT_EQ(Color::ToByte(std::nanf("")), 0);
}

TEST(BitmapTest, BlitBlendsByAlphaAndClipsAtEveryEdge) {
    Bitmap dst(4, 4, Color::Black());
    Bitmap half(2, 2, {1.0f, 1.0f, 1.0f, 0.5f});
    dst.Blit(half, 3, 3); // only one pixel lands
    // Only the bottom right pixel of the source lands, at (0, 0).
    dst.Blit(half, -1, -1);
    // White at half alpha over black gives about 0.5; the tolerance leaves room for storage in
    // bytes.
    EXPECT_NEAR(dst.At(3, 3).r, 0.5f, 0.01f);
    EXPECT_NEAR(dst.At(0, 0).r, 0.5f, 0.01f);
    EXPECT_EQ(dst.At(1, 1), Color::Black());
    EXPECT_EQ(dst.At(3, 3).a, 1.0f);
    EXPECT_EQ(dst.At(9, 9), Color::Clear());
}

// Adopted pixels are freed once, with the last bitmap holding them; a copy is a picture of its
// own, so drawing into it leaves the decoder's untouched.
TEST(BitmapTest, AdoptedPixelsAreFreedOnceAndACopyHasItsOwn) {
    int freed = 0;
    auto* raw = new std::uint8_t[2 * 1 * 4]{10, 20, 30, 255, 40, 50, 60, 255};
    {
        Bitmap adopted =
            Bitmap::Adopt(2, 1, std::shared_ptr<std::uint8_t>(raw, [&](std::uint8_t* p) {
                              ++freed;
                              delete[] p;
                          }));
        ASSERT_EQ(adopted.Data(), raw);
        EXPECT_TRUE(adopted.Opaque());
        Bitmap copy = adopted;
        copy.Set(0, 0, Color::Clear());
        EXPECT_NE(copy.Data(), raw);
        EXPECT_EQ(adopted.At(0, 0), Color::FromBytes(10, 20, 30, 255));
        // A move hands over the same buffer without freeing it.
        Bitmap moved = std::move(adopted);
        EXPECT_EQ(moved.Data(), raw);
        EXPECT_EQ(freed, 0);
    }
    EXPECT_EQ(freed, 1);
}

} // namespace engine
