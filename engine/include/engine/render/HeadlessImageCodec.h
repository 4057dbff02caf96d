#pragma once

#include "engine/render/ImageCodec.h"

namespace engine {

// Reads the size of an SVG (its width and height attributes, else its viewBox) or a PNG (its
// header) and "decodes" to a blank opaque white image of that size. Saving writes nothing.
class HeadlessImageCodec : public ImageCodec {
public:
    std::optional<PixelSize> NaturalSize(std::span<const std::uint8_t> bytes,
                                         PictureFormat format) override;
    std::optional<Bitmap> Decode(std::span<const std::uint8_t> bytes, PictureFormat format,
                                 PixelSize size) override;
    bool SavePng(const Bitmap& image, const std::filesystem::path& path) override;
};

} // namespace engine
