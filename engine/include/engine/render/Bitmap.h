#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <vector>

namespace engine {

// A picture in main memory: 8-bit RGBA, rows top to bottom, no padding. What the codecs and the
// text rasteriser produce and what a renderer turns into a texture or reads back.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = Color::Clear());

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }

    std::uint8_t* Data() { return pixels_.data(); }
    const std::uint8_t* Data() const { return pixels_.data(); }
    int Pitch() const { return width_ * 4; }

    // Every pixel is fully opaque (true of an empty picture).
    bool Opaque() const;

    // Outside the picture gives a clear colour and writes nothing.
    Color At(int x, int y) const;
    void Set(int x, int y, Color c);

    // Copies src with its top-left corner at (x, y), blending by src alpha ("over"); clipped.
    void Blit(const Bitmap& src, int x, int y);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

} // namespace engine
