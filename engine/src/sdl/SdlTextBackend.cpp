/*
 * Measures and renders runs of text with SDL_ttf. The public methods get their font from Open,
 * which caches handles by name and pixel size, and the two that handle runs then apply direction
 * and script through Shape. Rendered runs are white, with the glyph shapes in alpha, so a tint can
 * colour them later.
 */
#include "sdl/SdlTextBackend.h"
#include "sdl/SdlSurfaceBitmap.h"

#include "engine/platform/Log.h"
#include "engine/sdl/SdlRenderBackend.h"

#include <cstring>

namespace engine::sdl {

SdlTextBackend::SdlTextBackend() {
    initialised_ = TTF_Init() == 0;
    if (!initialised_)
        Log::Error(std::string("text: SDL_ttf does not start: ") + TTF_GetError());
}

SdlTextBackend::~SdlTextBackend() {
    // Fonts must be closed before TTF_Quit shuts the library down. Null entries stand for failed
    // opens.
    for (auto& [key, font] : fonts_)
        if (font)
            TTF_CloseFont(font);
    if (initialised_)
        TTF_Quit();
}

TTF_Font* SdlTextBackend::Open(const std::string& font, int pixelSize) {
    if (!initialised_ || font.empty() || pixelSize <= 0 || pixelSize > 2048)
        return nullptr;
    const auto key = std::make_pair(font, pixelSize);
    // A cached null is returned too, so a font that failed is not tried again at that size.
    if (auto it = fonts_.find(key); it != fonts_.end())
        return it->second;
    // "file.ttc#2" is the third face of a collection.
    std::string file = font;
    long index = 0;
    // Without a '#' the face index is 0, the first face.
    if (const auto hash = font.rfind('#'); hash != std::string::npos) {
        file = font.substr(0, hash);
        index = std::strtol(font.c_str() + hash + 1, nullptr, 10);
    }
    TTF_Font* opened = TTF_OpenFontIndex(file.c_str(), pixelSize, index);
    // failed_ is keyed by name alone, so a font missing at several sizes is logged once.
    if (!opened && failed_.insert(font).second)
        Log::Warning("text: cannot open the font " + font + ": " + TTF_GetError());
    fonts_[key] = opened;
    return opened;
}

// Direction and script stay set on the cached handle, so they must be applied before each run or
// the previous run's would be used.
void SdlTextBackend::Shape(TTF_Font* font, TextScript script) {
    TTF_SetFontDirection(font, script.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, script.tag);
}

bool SdlTextBackend::HasFont(const std::string& font, int pixelSize) {
    return Open(font, pixelSize) != nullptr;
}

bool SdlTextBackend::HasGlyph(const std::string& font, int pixelSize, char32_t codePoint) {
    TTF_Font* f = Open(font, pixelSize);
    return f && TTF_GlyphIsProvided32(f, codePoint) != 0;
}

int SdlTextBackend::MeasureRun(const std::string& font, int pixelSize, std::string_view utf8,
                               TextScript script) {
    TTF_Font* f = Open(font, pixelSize);
    if (!f || utf8.empty())
        return 0;
    Shape(f, script);
    // SDL_ttf needs a terminating zero, which a string_view does not promise.
    const std::string text(utf8);
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0)
        return 0;
    return w;
}

int SdlTextBackend::LineHeight(const std::string& font, int pixelSize) {
    TTF_Font* f = Open(font, pixelSize);
    // Without a font the pixel size stands in, so layout still gets a usable height.
    return f ? TTF_FontLineSkip(f) : pixelSize;
}

int SdlTextBackend::Ascent(const std::string& font, int pixelSize) {
    TTF_Font* f = Open(font, pixelSize);
    return f ? TTF_FontAscent(f) : pixelSize;
}

std::optional<Bitmap> SdlTextBackend::RenderRun(const std::string& font, int pixelSize,
                                                std::string_view utf8, TextScript script) {
    TTF_Font* f = Open(font, pixelSize);
    if (!f || utf8.empty())
        return std::nullopt;
    Shape(f, script);
    const std::string text(utf8);
    // A run of spaces renders nothing.
    return BitmapFromSurface(
        TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255}));
}

} // namespace engine::sdl

namespace engine {

std::unique_ptr<FontBackend> CreateSdlTextBackend() {
    return std::make_unique<sdl::SdlTextBackend>();
}

} // namespace engine
