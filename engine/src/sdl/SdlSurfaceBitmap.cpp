#include "sdl/SdlSurfaceBitmap.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

namespace engine::sdl {

std::optional<Bitmap> BitmapFromSurface(SDL_Surface* surface) {
    if (!surface)
        return std::nullopt;
    // A rasterised SVG comes in this format already: its pixels become the bitmap's as they
    // are, rather than copied (a full-screen picture would be held twice for a moment).
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32 && surface->pitch == surface->w * 4 &&
        !SDL_MUSTLOCK(surface) && surface->pixels) {
        std::shared_ptr<std::uint8_t> pixels(
            static_cast<std::uint8_t*>(surface->pixels),
            [surface](std::uint8_t*) { SDL_FreeSurface(surface); });
        return Bitmap::Adopt(surface->w, surface->h, std::move(pixels));
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba)
        return std::nullopt;
    Bitmap image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.Data() + static_cast<std::ptrdiff_t>(y) * image.Pitch(),
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(image.Pitch()));
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace engine::sdl
