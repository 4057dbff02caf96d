#pragma once

#include "engine/render/FontBackend.h"

#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>
#include <utility>

namespace engine::sdl {

// Text through SDL_ttf with HarfBuzz shaping. Keeps every (font, size) it opened until it is
// destroyed; owns the TTF_Font handles and its share of TTF_Init.
class SdlTextBackend : public FontBackend {
public:
    SdlTextBackend();
    ~SdlTextBackend() override;
    SdlTextBackend(const SdlTextBackend&) = delete;
    SdlTextBackend& operator=(const SdlTextBackend&) = delete;

    bool HasFont(const std::string& font, int pixelSize) override;
    bool HasGlyph(const std::string& font, int pixelSize, char32_t codePoint) override;
    int MeasureRun(const std::string& font, int pixelSize, std::string_view utf8,
                   TextScript script) override;
    int LineHeight(const std::string& font, int pixelSize) override;
    int Ascent(const std::string& font, int pixelSize) override;
    std::optional<Bitmap> RenderRun(const std::string& font, int pixelSize, std::string_view utf8,
                                    TextScript script) override;

private:
    TTF_Font* Open(const std::string& font, int pixelSize);
    void Shape(TTF_Font* font, TextScript script);

    bool initialised_ = false;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::set<std::string> failed_;
};

} // namespace engine::sdl
