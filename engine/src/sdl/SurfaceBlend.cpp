#include "sdl/SurfaceBlend.h"

#include <cstdint>

namespace engine::sdl {

namespace {

// a * b / 255, rounded as SDL's software renderer rounds it.
inline std::uint32_t Mul255(std::uint32_t a, std::uint32_t b) {
    const std::uint32_t t = a * b;
    return (t + 1 + (t >> 8)) >> 8;
}

} // namespace

bool BlendFillSurface(SDL_Surface& surface, const SDL_Rect& area, SDL_Color color) {
    const SDL_PixelFormat& f = *surface.format;
    if (f.BytesPerPixel != 4 || f.Rloss != 0 || f.Gloss != 0 || f.Bloss != 0 ||
        (f.Amask != 0 && f.Aloss != 0))
        return false;
    if (area.w <= 0 || area.h <= 0)
        return true;
    const bool locked = SDL_MUSTLOCK(&surface);
    if (locked && SDL_LockSurface(&surface) != 0)
        return false;
    // Straight alpha over what is there: each channel becomes c * a + d * (1 - a).
    const std::uint32_t a = color.a;
    const std::uint32_t keep = 255 - a;
    const std::uint32_t r = Mul255(color.r, a);
    const std::uint32_t g = Mul255(color.g, a);
    const std::uint32_t b = Mul255(color.b, a);
    const std::uint32_t rs = f.Rshift;
    const std::uint32_t gs = f.Gshift;
    const std::uint32_t bs = f.Bshift;
    const std::uint32_t as = f.Ashift;
    const bool hasAlpha = f.Amask != 0;
    const std::uint32_t channels = f.Rmask | f.Gmask | f.Bmask | f.Amask;
    auto* base = static_cast<std::uint8_t*>(surface.pixels);
    // Locals, not the rectangle's own fields: the pixels written may alias them (same type
    // but for sign), which keeps the compiler from counting the loop and vectorising it.
    const int left = area.x;
    const int width = area.w;
    const int bottom = area.y + area.h;
    for (int y = area.y; y < bottom; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) *
                                                                surface.pitch) +
                    left;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t pr = Mul255((p >> rs) & 0xFF, keep) + r;
            const std::uint32_t pg = Mul255((p >> gs) & 0xFF, keep) + g;
            const std::uint32_t pb = Mul255((p >> bs) & 0xFF, keep) + b;
            const std::uint32_t pa = hasAlpha ? Mul255((p >> as) & 0xFF, keep) + a : 0;
            row[x] = (p & ~channels) | pr << rs | pg << gs | pb << bs | pa << as;
        }
    }
    if (locked)
        SDL_UnlockSurface(&surface);
    return true;
}

} // namespace engine::sdl
