#include "engine/render/Bitmap.h"

#include <algorithm>

namespace engine {

Bitmap::Bitmap(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4) {
    const std::uint8_t px[4] = {Color::ToByte(fill.r), Color::ToByte(fill.g), Color::ToByte(fill.b),
                                Color::ToByte(fill.a)};
    for (std::size_t i = 0; i < pixels_.size(); i += 4)
        std::copy(px, px + 4, pixels_.begin() + static_cast<std::ptrdiff_t>(i));
}

bool Bitmap::Opaque() const {
    for (std::size_t i = 3; i < pixels_.size(); i += 4) {
        if (pixels_[i] != 255)
            return false;
    }
    return true;
}

Color Bitmap::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return Color::Clear();
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Bitmap::Set(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = Color::ToByte(c.r);
    p[1] = Color::ToByte(c.g);
    p[2] = Color::ToByte(c.b);
    p[3] = Color::ToByte(c.a);
}

void Bitmap::Blit(const Bitmap& src, int x, int y) {
    const int x0 = std::max(x, 0);
    const int y0 = std::max(y, 0);
    const int x1 = std::min(x + src.width_, width_);
    const int y1 = std::min(y + src.height_, height_);
    for (int ty = y0; ty < y1; ++ty) {
        for (int tx = x0; tx < x1; ++tx) {
            const std::uint8_t* s =
                &src.pixels_[(static_cast<std::size_t>(ty - y) * src.width_ + (tx - x)) * 4];
            std::uint8_t* d = &pixels_[(static_cast<std::size_t>(ty) * width_ + tx) * 4];
            const unsigned sa = s[3];
            const unsigned da = d[3];
            const unsigned outA = sa + da * (255 - sa) / 255;
            if (outA == 0) {
                d[0] = d[1] = d[2] = d[3] = 0;
                continue;
            }
            for (int c = 0; c < 3; ++c) {
                const unsigned v = (s[c] * sa + d[c] * da * (255 - sa) / 255) / outA;
                d[c] = static_cast<std::uint8_t>(std::min(v, 255u));
            }
            d[3] = static_cast<std::uint8_t>(outA);
        }
    }
}

} // namespace engine
