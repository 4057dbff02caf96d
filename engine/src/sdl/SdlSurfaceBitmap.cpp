/*
 * Converts an SDL surface of whatever format to RGBA32 and copies it into a Bitmap. The source
 * surface is freed even when the conversion fails.
 */
#include "sdl/SdlSurfaceBitmap.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine::sdl {

std::optional<Bitmap> BitmapFromSurface(SDL_Surface* surface) {
    if (!surface)
        return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba)
        return std::nullopt;
    Bitmap image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Rows are copied one at a time because the surface may pad its rows differently from the
    // bitmap.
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
