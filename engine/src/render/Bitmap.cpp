/*
 * Keeps a picture as rows of RGBA bytes, four to a pixel, and blends one picture onto another. The
 * pixels sit either in own_, allocated by the Bitmap itself, or in adopted_, a block shared with
 * whoever supplied it. Pixel reads and blending go through data_, which points into whichever of
 * the two is in use, so code that changes either one must also set data_.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <utility>

namespace engine {

Bitmap::Bitmap(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), own_(Bytes()), data_(own_.data()) {
    const std::uint8_t px[4] = {Color::ToByte(fill.r), Color::ToByte(fill.g), Color::ToByte(fill.b),
                                Color::ToByte(fill.a)};
    for (std::size_t i = 0; i < own_.size(); i += 4)
        std::copy(px, px + 4, own_.begin() + static_cast<std::ptrdiff_t>(i));
}

// Takes over existing pixels without copying them: own_ stays empty and adopted_ keeps the block
// alive. Null pixels or a size without area give an empty Bitmap.
Bitmap Bitmap::Adopt(int width, int height, std::shared_ptr<std::uint8_t> pixels) {
    Bitmap image;
    if (!pixels || width <= 0 || height <= 0)
        return image;
    image.width_ = width;
    image.height_ = height;
    image.adopted_ = std::move(pixels);
    image.data_ = image.adopted_.get();
    return image;
}

// A copy has pixels of its own even when the source adopted its block, so writing to one never
// shows in the other.
Bitmap::Bitmap(const Bitmap& other)
    : width_(other.width_), height_(other.height_), own_(other.data_, other.data_ + other.Bytes()),
      data_(own_.data()) {}

Bitmap& Bitmap::operator=(const Bitmap& other) {
    // The copy is complete before anything here changes, so a failed allocation leaves this
    // picture as it was.
    if (this != &other)
        *this = Bitmap(other);
    return *this;
}

// Moving a vector hands over its buffer at the same address, so the data_ taken from the other
// Bitmap stays valid.
Bitmap::Bitmap(Bitmap&& other) noexcept
    : width_(std::exchange(other.width_, 0)), height_(std::exchange(other.height_, 0)),
      own_(std::move(other.own_)), adopted_(std::move(other.adopted_)),
      data_(std::exchange(other.data_, nullptr)) {
    other.own_.clear();
}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    if (this != &other) {
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
        own_ = std::move(other.own_);
        other.own_.clear();
        adopted_ = std::move(other.adopted_);
        data_ = std::exchange(other.data_, nullptr);
    }
    return *this;
}

bool Bitmap::Opaque() const {
    const std::size_t bytes = Bytes();
    // Starts at 3, the alpha byte of the first pixel. An empty picture counts as opaque.
    for (std::size_t i = 3; i < bytes; i += 4) {
        if (data_[i] != 255)
            return false;
    }
    return true;
}

Color Bitmap::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return Color::Clear();
    const std::uint8_t* p = &data_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Bitmap::Set(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    std::uint8_t* p = &data_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = Color::ToByte(c.r);
    p[1] = Color::ToByte(c.g);
    p[2] = Color::ToByte(c.b);
    p[3] = Color::ToByte(c.a);
}

void Bitmap::Blit(const Bitmap& src, int x, int y) {
    const int x0 = std::max(x, 0);
    const int y0 = std::max(y, 0);
    // Only the overlap is visited. With x = -3 the first target column is 0, which reads source
    // column 3.
    const int x1 = std::min(x + src.width_, width_);
    const int y1 = std::min(y + src.height_, height_);
    for (int ty = y0; ty < y1; ++ty) {
        for (int tx = x0; tx < x1; ++tx) {
            const std::uint8_t* s =
                &src.data_[(static_cast<std::size_t>(ty - y) * src.width_ + (tx - x)) * 4];
            std::uint8_t* d = &data_[(static_cast<std::size_t>(ty) * width_ + tx) * 4];
            const unsigned sa = s[3];
            const unsigned da = d[3];
            // Source over target with alpha not multiplied into the colours. A source of 200 at
            // alpha 128 over an opaque 100 gives outA = 128 + 127 = 255 and (25600 + 12700) / 255
            // = 150.
            const unsigned outA = sa + da * (255 - sa) / 255;
            if (outA == 0) {
                d[0] = d[1] = d[2] = d[3] = 0;
                continue;
            }
            for (int c = 0; c < 3; ++c) {
                const unsigned v = (s[c] * sa + d[c] * da * (255 - sa) / 255) / outA;
                // Rounding outA down can push the quotient past 255: two white pixels of alpha 1
                // give outA = 1 and v = 255 + 254 = 509.
                d[c] = static_cast<std::uint8_t>(std::min(v, 255u));
            }
            d[3] = static_cast<std::uint8_t>(outA);
        }
    }
}

} // namespace engine
