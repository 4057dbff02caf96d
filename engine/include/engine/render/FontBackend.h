#pragma once

#include "engine/render/Bitmap.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Which way a run of text is shaped, with the ISO 15924 script tag HarfBuzz takes ("Latn",
// "Hani", "Arab"...).
struct TextScript {
    const char* tag = "Latn";
    bool rightToLeft = false;
};

// What text layout asks of a font rasteriser. Fonts are named by file, optionally with "#n" for
// the n-th face of a collection (".ttc"); sizes are in output pixels. The SDL backend uses SDL_ttf
// with HarfBuzz shaping; the headless one gives fixed advances so layout is testable anywhere.
class FontBackend {
public:
    virtual ~FontBackend() = default;

    // False (logged once per font by the backend) when the font cannot be opened.
    virtual bool HasFont(const std::string& font, int pixelSize) = 0;
    virtual bool HasGlyph(const std::string& font, int pixelSize, char32_t codePoint) = 0;
    // Advance width of a shaped run in pixels.
    virtual int MeasureRun(const std::string& font, int pixelSize, std::string_view utf8,
                           TextScript script) = 0;
    // Distance from one baseline to the next.
    virtual int LineHeight(const std::string& font, int pixelSize) = 0;
    // Top of a rendered run to its baseline, to line up runs of different fonts.
    virtual int Ascent(const std::string& font, int pixelSize) = 0;
    // White glyphs on transparent, the baseline Ascent from the top; the colour comes from the
    // draw's tint so that fading a text does not rasterise it again.
    virtual std::optional<Bitmap> RenderRun(const std::string& font, int pixelSize,
                                            std::string_view utf8, TextScript script) = 0;

    // The backend texts use: set by the SDL backend at start-up; until then a headless one.
    static FontBackend& Current();
    // Non-owning; nullptr goes back to the headless backend.
    static void SetCurrent(FontBackend* backend);
};

} // namespace engine
