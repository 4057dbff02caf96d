#pragma once

#include "engine/render/FontBackend.h"

namespace engine {

// Fixed metrics: every glyph advances half the pixel size (CJK and other wide glyphs the whole
// size), lines are 1.25 sizes apart, the ascent is one size. A font whose name contains "CJK" has
// every glyph; any other has only code points below U+2E80. Renders filled boxes.
class HeadlessFontBackend : public FontBackend {
public:
    bool HasFont(const std::string& font, int pixelSize) override;
    bool HasGlyph(const std::string& font, int pixelSize, char32_t codePoint) override;
    int MeasureRun(const std::string& font, int pixelSize, std::string_view utf8,
                   TextScript script) override;
    int LineHeight(const std::string& font, int pixelSize) override;
    int Ascent(const std::string& font, int pixelSize) override;
    std::optional<Bitmap> RenderRun(const std::string& font, int pixelSize, std::string_view utf8,
                                    TextScript script) override;
};

} // namespace engine
