/*
 * Checks a codec that finds picture sizes from SVG text and PNG headers, and makes images only
 * within a side limit. The inputs are short strings and hand-built headers without pixel data.
 * Refusal shows as an empty result, and a loop of random SVG fragments checks that any size
 * returned is positive.
 */
#include "engine/render/HeadlessImageCodec.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {

namespace {

std::optional<PixelSize> SvgSize(const std::string& text) {
    HeadlessImageCodec codec;
    // The span only borrows the bytes of text, which outlives the call.
    std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                        text.size());
    return codec.NaturalSize(bytes, PictureFormat::Svg);
}

} // namespace

TEST(HeadlessImageCodecTest, ReadsSvgSizes) {
    struct Case {
        const char* svg;
        std::optional<PixelSize> size;
    };
    // Sizes become whole pixels, so 12.5px gives 13. A percentage width is no size of its own, and
    // the viewBox decides instead: 30 by 40. Zero, negative and huge values are refused, as is an
    // attribute whose quote never closes.
    const Case cases[] = {
        {R"(<svg width="200" height="100">)", PixelSize{200, 100}},
        {R"(<svg width='12.5px' height='3'>)", PixelSize{13, 3}},
        {R"(<?xml version="1.0"?><svg viewBox="0 0 64 128">)", PixelSize{64, 128}},
        {R"(<svg viewBox="0,0,30,40" width="100%">)", PixelSize{30, 40}},
        // stroke-width is not width
        {R"(<svg stroke-width="3" viewBox="0 0 5 6">)", PixelSize{5, 6}},
        {R"(<svg width="0" height="10">)", std::nullopt},
        {R"(<svg width="-4" height="10">)", std::nullopt},
        {R"(<svg width="1e9" height="10">)", std::nullopt},
        {R"(<svg>)", std::nullopt},
        {"not a picture", std::nullopt},
        {R"(<svg width="5)", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SvgSize(c.svg), c.size) << c.svg;
}

TEST(HeadlessImageCodecTest, ReadsPngHeaderAndRejectsTruncated) {
    HeadlessImageCodec codec;
    // The 8-byte signature is followed by the chunk length 13, the name IHDR, and width and height
    // as big-endian 32-bit numbers: 0, 0, 1, 0 is 256.
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                     'I',  'H', 'D', 'R', 0,    0,    1,    0,    0, 0, 0, 7};
    EXPECT_EQ(codec.NaturalSize(png, PictureFormat::Png), (PixelSize{256, 7}));
    // 20 bytes still hold the width but end before the height.
    png.resize(20);
    EXPECT_FALSE(codec.NaturalSize(png, PictureFormat::Png));
}

// A 24-byte header may claim any size; only what fits the side limit is made into an image.
TEST(HeadlessImageCodecTest, DecodesWithinTheSideLimitOnly) {
    HeadlessImageCodec codec;
    // Appends each side to the 16 fixed bytes with the highest byte first, giving a 24-byte
    // header.
    auto png = [](std::uint32_t w, std::uint32_t h) {
        std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                       0,    0,   0,   13,  'I',  'H',  'D',  'R'};
        for (std::uint32_t v : {w, h})
            for (int shift = 24; shift >= 0; shift -= 8)
                b.push_back(static_cast<std::uint8_t>(v >> shift));
        return b;
    };
    const int max = HeadlessImageCodec::MAX_SIDE;
    const auto edge = codec.Decode(png(max, 2), PictureFormat::Png, {});
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->Width(), max);
    // 65536 * 65536 is 2^32, which wraps to 0 in 32 bits, so a limit on such a product would miss
    // it. Each side has to be checked.
    EXPECT_FALSE(codec.Decode(png(65536, 65536), PictureFormat::Png, {}));
    EXPECT_FALSE(codec.Decode(png(max + 1, 1), PictureFormat::Png, {}));

    const std::string svg = R"(<svg width="10" height="10">)";
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(svg.data()),
                                              svg.size());
    // For SVG the limit also covers the size asked for, not just the 10 by 10 in the text.
    EXPECT_FALSE(codec.Decode(bytes, PictureFormat::Svg, {1, max + 1}));
    EXPECT_TRUE(codec.Decode(bytes, PictureFormat::Svg, {max, 1}));
}

TEST(HeadlessImageCodecTest, ArbitraryBytesGiveASaneSizeOrNone) {
    HeadlessImageCodec codec;
    // A fixed seed gives the same 2000 texts on each run, so a failure can be repeated. The
    // unsigned arithmetic wraps by definition.
    std::uint32_t seed = 99;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    const std::string pieces[] = {"<svg", " width=",   " height=", "\"", "'", "12",   "-3",
                                  "%",    " viewBox=", "0 0 5 5",  ">",  " ", "1e40", "x"};
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        // Between 0 and 11 pieces are joined, so empty text is tried too.
        for (std::uint32_t n = next() % 12; n > 0; --n)
            text += pieces[next() % std::size(pieces)];
        std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                            text.size());
        for (PictureFormat f : {PictureFormat::Svg, PictureFormat::Png})
            if (const auto size = codec.NaturalSize(bytes, f)) {
                EXPECT_GT(size->w, 0) << text;
                EXPECT_GT(size->h, 0) << text;
            }
    }
}

} // namespace engine
