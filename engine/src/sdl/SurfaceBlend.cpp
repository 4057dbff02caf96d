#include "sdl/SurfaceBlend.h"

#include <array>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::sdl {

namespace {

// a * b / 255, rounded as SDL's software renderer rounds it (exact for b = 255).
inline std::uint32_t Mul255(std::uint32_t a, std::uint32_t b) {
    const std::uint32_t t = a * b;
    return (t + 1 + (t >> 8)) >> 8;
}

// Per byte of a pixel in memory: what the byte is multiplied by (out of 255) and what is added
// after. A byte that holds no channel is multiplied by 255 and gets nothing: it stays.
struct Lanes {
    std::array<std::uint8_t, 4> keep{255, 255, 255, 255};
    std::array<std::uint8_t, 4> add{0, 0, 0, 0};
};

void BlendRow(std::uint8_t* bytes, int pixels, const Lanes& lanes) {
    int x = 0;
#if defined(__SSE2__)
    // Four pixels at a time in 16-bit lanes: the same arithmetic, byte for byte.
    const __m128i keep = _mm_setr_epi16(lanes.keep[0], lanes.keep[1], lanes.keep[2], lanes.keep[3],
                                        lanes.keep[0], lanes.keep[1], lanes.keep[2], lanes.keep[3]);
    const __m128i add = _mm_setr_epi16(lanes.add[0], lanes.add[1], lanes.add[2], lanes.add[3],
                                       lanes.add[0], lanes.add[1], lanes.add[2], lanes.add[3]);
    const __m128i one = _mm_set1_epi16(1);
    const __m128i zero = _mm_setzero_si128();
    const auto blend = [&](__m128i d) {
        const __m128i t = _mm_mullo_epi16(d, keep);
        const __m128i q =
            _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, one), _mm_srli_epi16(t, 8)), 8);
        return _mm_add_epi16(q, add);
    };
    for (; x + 4 <= pixels; x += 4) {
        auto* at = reinterpret_cast<__m128i*>(bytes + static_cast<std::ptrdiff_t>(x) * 4);
        const __m128i p = _mm_loadu_si128(at);
        const __m128i lo = blend(_mm_unpacklo_epi8(p, zero));
        const __m128i hi = blend(_mm_unpackhi_epi8(p, zero));
        _mm_storeu_si128(at, _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < pixels; ++x) {
        std::uint8_t* p = bytes + static_cast<std::ptrdiff_t>(x) * 4;
        for (int k = 0; k < 4; ++k)
            p[k] = static_cast<std::uint8_t>(Mul255(p[k], lanes.keep[k]) + lanes.add[k]);
    }
}

// The byte of a pixel in memory that a channel of `mask` and `shift` occupies; none when the
// channel is not one whole byte.
int ByteOf(std::uint32_t mask, std::uint32_t shift) {
    if (shift % 8 != 0 || (mask >> shift) != 0xFF)
        return -1;
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
    return static_cast<int>(shift / 8);
#else
    return 3 - static_cast<int>(shift / 8);
#endif
}

} // namespace

bool BlendFillSurface(SDL_Surface& surface, const SDL_Rect& area, SDL_Color color) {
    const SDL_PixelFormat& f = *surface.format;
    if (f.BytesPerPixel != 4)
        return false;
    // Straight alpha over what is there: each channel becomes c * a + d * (1 - a), and a
    // stored alpha a + d * (1 - a).
    const std::uint32_t a = color.a;
    const auto keep = static_cast<std::uint8_t>(255 - a);
    Lanes lanes;
    const struct {
        std::uint32_t mask;
        std::uint32_t shift;
        std::uint32_t value;
    } channels[] = {{f.Rmask, f.Rshift, color.r},
                    {f.Gmask, f.Gshift, color.g},
                    {f.Bmask, f.Bshift, color.b},
                    {f.Amask, f.Ashift, 255}};
    for (const auto& c : channels) {
        if (c.mask == 0) // no stored alpha
            continue;
        const int byte = ByteOf(c.mask, c.shift);
        if (byte < 0)
            return false;
        lanes.keep[static_cast<std::size_t>(byte)] = keep;
        lanes.add[static_cast<std::size_t>(byte)] = static_cast<std::uint8_t>(Mul255(c.value, a));
    }
    if (area.w <= 0 || area.h <= 0)
        return true;
    const bool locked = SDL_MUSTLOCK(&surface);
    if (locked && SDL_LockSurface(&surface) != 0)
        return false;
    auto* base = static_cast<std::uint8_t*>(surface.pixels);
    for (int y = area.y; y < area.y + area.h; ++y)
        BlendRow(base + static_cast<std::ptrdiff_t>(y) * surface.pitch +
                     static_cast<std::ptrdiff_t>(area.x) * 4,
                 area.w, lanes);
    if (locked)
        SDL_UnlockSurface(&surface);
    return true;
}

} // namespace engine::sdl
