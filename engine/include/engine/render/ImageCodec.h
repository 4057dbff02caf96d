#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/PixelSize.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace engine {

enum class PictureFormat { Svg, Png };

// Turns picture files into images and images into PNG files. The SDL backend uses SDL2_image
// (nanosvg for SVG, so pictures are rasterised at exactly the size they will be drawn); the
// headless one only reads sizes, which is all that layout tests need.
class ImageCodec {
public:
    // The largest side of a picture, as authored or decoded. A PNG header may claim 65536 x
    // 65536 without the data to back it, an SVG any size at all; a picture that size would take
    // gigabytes, so such pictures are refused.
    static constexpr int MAX_SIDE = 8192;

    virtual ~ImageCodec() = default;

    // The size the picture was authored at (an SVG's width and height, a PNG's pixels).
    virtual std::optional<PixelSize> NaturalSize(std::span<const std::uint8_t> bytes,
                                                 PictureFormat format) = 0;
    // Rasterises at w x h (a PNG is decoded at its own size whatever is asked). None, logged,
    // when the bytes do not decode.
    virtual std::optional<Bitmap> Decode(std::span<const std::uint8_t> bytes, PictureFormat format,
                                         PixelSize size) = 0;
    virtual bool SavePng(const Bitmap& image, const std::filesystem::path& path) = 0;

    // The codec sprites use when nobody chose one: set by the SDL backend at start-up; until then
    // a headless codec.
    static ImageCodec& Current();
    // Non-owning; the codec must outlive its use. nullptr goes back to the headless codec.
    static void SetCurrent(ImageCodec* codec);
};

} // namespace engine
