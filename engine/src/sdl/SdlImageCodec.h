#pragma once

#include "engine/render/HeadlessImageCodec.h"
#include "engine/render/ImageCodec.h"

namespace engine::sdl {

// Pictures through SDL2_image. An SVG's authored size is read from its text first (cheap), and
// only when that fails by rasterising it once at its own size.
class SdlImageCodec : public ImageCodec {
public:
    std::optional<PixelSize> NaturalSize(std::span<const std::uint8_t> bytes,
                                         PictureFormat format) override;
    std::optional<Bitmap> Decode(std::span<const std::uint8_t> bytes, PictureFormat format,
                                 PixelSize size) override;
    bool SavePng(const Bitmap& image, const std::filesystem::path& path) override;

private:
    HeadlessImageCodec headerReader_;
};

} // namespace engine::sdl
