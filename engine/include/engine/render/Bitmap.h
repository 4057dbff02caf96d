#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// A picture in main memory: 8-bit RGBA, rows top to bottom, no padding. What the codecs and the
// text rasteriser produce and what a renderer turns into a texture or reads back.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = Color::Clear());
    // Takes over pixels a decoder made (RGBA, rows packed, width * height * 4 bytes), freed
    // through `pixels`' deleter with the bitmap: a full-screen picture is not copied once more
    // on its way to a texture. A copy of the bitmap has pixels of its own.
    static Bitmap Adopt(int width, int height, std::shared_ptr<std::uint8_t> pixels);

    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap&& other) noexcept;
    ~Bitmap() = default;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }

    std::uint8_t* Data() { return data_; }
    const std::uint8_t* Data() const { return data_; }
    int Pitch() const { return width_ * 4; }

    // Every pixel is fully opaque (true of an empty picture).
    bool Opaque() const;

    // Outside the picture gives a clear colour and writes nothing.
    Color At(int x, int y) const;
    void Set(int x, int y, Color c);

    // Copies src with its top-left corner at (x, y), blending by src alpha ("over"); clipped.
    void Blit(const Bitmap& src, int x, int y);

private:
    std::size_t Bytes() const {
        return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
    }

    int width_ = 0;
    int height_ = 0;
    // Either the bitmap's own pixels or adopted ones; data_ points at whichever holds them.
    std::vector<std::uint8_t> own_;
    std::shared_ptr<std::uint8_t> adopted_;
    std::uint8_t* data_ = nullptr;
};

} // namespace engine
