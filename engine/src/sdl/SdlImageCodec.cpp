#include "sdl/SdlImageCodec.h"

#include "engine/platform/Log.h"
#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <string>
#include <system_error>

namespace engine::sdl {

namespace {

// Takes ownership of the surface; copies it into an RGBA image.
std::optional<Bitmap> ToImage(SDL_Surface* surface) {
    if (!surface)
        return std::nullopt;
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

SDL_Surface* LoadSurface(std::span<const std::uint8_t> bytes, PictureFormat format,
                         PixelSize size) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX))
        return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw)
        return nullptr;
    SDL_Surface* surface = nullptr;
    if (format == PictureFormat::Svg)
        surface = IMG_LoadSizedSVG_RW(rw, size.w, size.h);
    else
        surface = IMG_LoadTyped_RW(rw, 0, "PNG");
    SDL_RWclose(rw);
    return surface;
}

} // namespace

std::optional<PixelSize> SdlImageCodec::NaturalSize(std::span<const std::uint8_t> bytes,
                                                    PictureFormat format) {
    if (auto size = headerReader_.NaturalSize(bytes, format))
        return size;
    if (format == PictureFormat::Png)
        return std::nullopt;
    // nanosvg takes a 0 x 0 request as "the picture's own size".
    SDL_Surface* surface = LoadSurface(bytes, format, {0, 0});
    if (!surface)
        return std::nullopt;
    const PixelSize size{surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (size.w <= 0 || size.h <= 0)
        return std::nullopt;
    return size;
}

std::optional<Bitmap> SdlImageCodec::Decode(std::span<const std::uint8_t> bytes,
                                            PictureFormat format, PixelSize size) {
    if (format == PictureFormat::Svg && (size.w <= 0 || size.h <= 0)) {
        Log::Warning("image: an SVG was asked for at no size");
        return std::nullopt;
    }
    auto image = ToImage(LoadSurface(bytes, format, size));
    if (!image || image->Empty()) {
        Log::Warning(std::string("image: the picture does not decode: ") + IMG_GetError());
        return std::nullopt;
    }
    return image;
}

bool SdlImageCodec::SavePng(const Bitmap& image, const std::filesystem::path& path) {
    if (image.Empty()) {
        Log::Warning("image: nothing to save to " + path.string());
        return false;
    }
    std::error_code ec;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), ec);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.Data()), image.Width(), image.Height(), 32, image.Pitch(),
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Warning(std::string("image: cannot wrap the image: ") + SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok)
        Log::Warning("image: cannot save " + path.string() + ": " + IMG_GetError());
    return ok;
}

} // namespace engine::sdl

namespace engine {

std::unique_ptr<ImageCodec> CreateSdlImageCodec() {
    return std::make_unique<sdl::SdlImageCodec>();
}

} // namespace engine
