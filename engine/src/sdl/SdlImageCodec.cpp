#include "sdl/SdlImageCodec.h"
#include "sdl/SdlSurfaceBitmap.h"

#include "engine/platform/Log.h"
#include "engine/sdl/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cctype>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>

namespace engine::sdl {

namespace {

// SDL_image keeps an SVG's proportions, fitting it inside the asked size. Pictures are drawn
// stretched to their rectangle, so the root element is rewritten to be exactly that size with
// preserveAspectRatio="none" (and a viewBox, so the drawing scales rather than crops); nanosvg
// then scales each axis on its own and the texture is sharp along both.
// A file is refused here unless nanosvg will surely see the size written into its root: it
// takes the next quoted string after a bare or unquoted attribute as that attribute's value,
// stops reading at a NUL byte, skips a root that is inside another element, and lets a later
// <svg> element set the size again. A size of nothing would get through, and SDL_image refuses
// such a picture without freeing what nanosvg parsed. The game's own pictures are all plain.
std::optional<std::string> StretchedSvg(std::string_view text, PixelSize natural, PixelSize size) {
    if (text.find('\0') != std::string_view::npos)
        return std::nullopt;
    const std::size_t open = text.find("<svg");
    if (open == std::string_view::npos)
        return std::nullopt;
    const std::size_t close = text.find('>', open);
    if (close == std::string_view::npos)
        return std::nullopt;
    // nanosvg reads "< svg" as an <svg> element too.
    for (std::size_t at = text.find('<', close); at != std::string_view::npos;
         at = text.find('<', at + 1)) {
        std::size_t name = at + 1;
        while (name < text.size() && std::isspace(static_cast<unsigned char>(text[name])))
            ++name;
        if (text.substr(name, 3) == "svg")
            return std::nullopt;
    }
    // Before the root only declarations and comments ("<?", "<!"), each closed: nanosvg never
    // sees a root inside another tag, and ignores one inside an element such as <defs>.
    for (std::size_t at = text.find('<'); at < open; at = text.find('<', at + 1))
        if (at + 1 >= open || (text[at + 1] != '?' && text[at + 1] != '!') ||
            text.find('>', at) > open)
            return std::nullopt;
    std::string tag(text.substr(open + 4, close - open - 4));
    if (!tag.empty() && !std::isspace(static_cast<unsigned char>(tag.front())) && tag != "/")
        return std::nullopt; // "<svgfoo" is another element
    const bool selfClosing = !tag.empty() && tag.back() == '/';
    if (selfClosing)
        tag.pop_back();
    // Drop the attributes that we set again.
    bool hasViewBox = false;
    std::string kept;
    std::size_t i = 0;
    while (i < tag.size()) {
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i])))
            ++i;
        if (i == tag.size())
            break;
        const std::size_t nameStart = i;
        while (i < tag.size() && tag[i] != '=' && !std::isspace(static_cast<unsigned char>(tag[i])))
            ++i;
        const std::string name = tag.substr(nameStart, i - nameStart);
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i])))
            ++i;
        if (name.empty() || i == tag.size() || tag[i] != '=')
            return std::nullopt;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i])))
            ++i;
        if (i == tag.size() || (tag[i] != '"' && tag[i] != '\''))
            return std::nullopt;
        const std::size_t end = tag.find(tag[i], i + 1);
        if (end == std::string::npos)
            return std::nullopt;
        const std::string value = tag.substr(i, end + 1 - i);
        i = end + 1;
        if (name == "width" || name == "height" || name == "preserveAspectRatio")
            continue;
        hasViewBox = hasViewBox || name == "viewBox";
        kept += " " + name + "=" + value;
    }
    // Ours first: nanosvg reads only so many attributes of an element.
    std::string root = "<svg width=\"" + std::to_string(size.w) + "\" height=\"" +
                       std::to_string(size.h) + "\" preserveAspectRatio=\"none\"";
    if (!hasViewBox)
        root +=
            " viewBox=\"0 0 " + std::to_string(natural.w) + " " + std::to_string(natural.h) + "\"";
    root += kept;
    root += selfClosing ? "/>" : ">";
    return std::string(text.substr(0, open)) + root + std::string(text.substr(close + 1));
}

// SDL_image's PNG reader does not tell libpng when the bytes run out, so a chunk that claims
// more than is there has libpng inflate stale data for minutes. Every chunk must fit, up to IEND.
bool PngChunksFit(std::span<const std::uint8_t> bytes) {
    std::size_t at = 8; // the signature, which libpng checks itself
    while (at <= bytes.size() && bytes.size() - at >= 12) {
        const std::uint32_t length = (std::uint32_t{bytes[at]} << 24) |
                                     (std::uint32_t{bytes[at + 1]} << 16) |
                                     (std::uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
        if (length > bytes.size() - at - 12)
            return false;
        const bool last = std::memcmp(&bytes[at + 4], "IEND", 4) == 0;
        at += 12 + std::size_t{length};
        if (last)
            return true;
    }
    return false;
}

SDL_Surface* LoadSurface(std::span<const std::uint8_t> bytes, PictureFormat format,
                         PixelSize size) {
    // SDL takes the length as an int, so larger input is refused before the cast.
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
    // Neither loader closes the stream (the 0 passed for PNG says so), so it is closed once here
    // for both. The surface holds its own pixels by then.
    SDL_RWclose(rw);
    return surface;
}

} // namespace

std::optional<PixelSize> SdlImageCodec::NaturalSize(std::span<const std::uint8_t> bytes,
                                                    PictureFormat format) {
    // Only the root element's own width and height (or viewBox) count. Asking nanosvg for "the
    // picture's own size" instead would draw a picture whose size cannot be read at whatever
    // size its parser falls back to, which has no bound.
    return headerReader_.NaturalSize(bytes, format);
}

std::optional<Bitmap> SdlImageCodec::Decode(std::span<const std::uint8_t> bytes,
                                            PictureFormat format, PixelSize size) {
    if (format == PictureFormat::Svg && (size.w <= 0 || size.h <= 0)) {
        Log::Warning("image: an SVG was asked for at no size");
        return std::nullopt;
    }
    SDL_Surface* surface = nullptr;
    if (format == PictureFormat::Svg) {
        const auto natural = NaturalSize(bytes, format);
        const auto stretched =
            natural ? StretchedSvg(std::string_view(reinterpret_cast<const char*>(bytes.data()),
                                                    bytes.size()),
                                   *natural, size)
                    : std::nullopt;
        if (natural && !stretched) {
            Log::Warning("image: an SVG whose root element cannot be read; refused");
            return std::nullopt;
        }
        if (stretched)
            surface = LoadSurface(
                {reinterpret_cast<const std::uint8_t*>(stretched->data()), stretched->size()},
                format, size);
    } else if (!PngChunksFit(bytes)) {
        Log::Warning("image: a PNG whose chunks run past its end; refused");
        return std::nullopt;
    } else {
        surface = LoadSurface(bytes, format, size);
    }
    // An SVG whose root element the rewrite above could not make sense of may come out at
    // another size than asked; the texture would then not be what the caller laid out.
    if (surface && format == PictureFormat::Svg && (surface->w != size.w || surface->h != size.h)) {
        Log::Warning("image: an SVG drew at " + std::to_string(surface->w) + " x " +
                     std::to_string(surface->h) + " px instead of " + std::to_string(size.w) +
                     " x " + std::to_string(size.h) + "; refused");
        SDL_FreeSurface(surface);
        return std::nullopt;
    }
    auto image = BitmapFromSurface(surface);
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
    // An error here is not reported by itself; if the folder is still missing, the save below
    // fails and logs.
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), ec);
    // The surface borrows the bitmap's pixels rather than copying them. Saving only reads them,
    // which makes the const_cast acceptable, and freeing the surface leaves them to `image`.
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

// Callers see only the ImageCodec interface.
std::unique_ptr<ImageCodec> CreateSdlImageCodec() {
    return std::make_unique<sdl::SdlImageCodec>();
}

} // namespace engine
