/*
 * Computes text sizes from the pixel size alone, so layout can run without font files. A rendered
 * run is a plain white box of the measured width and line height.
 */
#include "engine/render/HeadlessFontBackend.h"

#include "engine/render/TextLayout.h"

namespace engine {

bool HeadlessFontBackend::HasFont(const std::string& font, int pixelSize) {
    return !font.empty() && pixelSize > 0;
}

bool HeadlessFontBackend::HasGlyph(const std::string& font, int pixelSize, char32_t c) {
    if (!HasFont(font, pixelSize))
        return false;
    // A font without "CJK" in its name has no characters from U+2E80 upwards.
    return font.find("CJK") != std::string::npos || c < 0x2E80;
}

int HeadlessFontBackend::MeasureRun(const std::string&, int pixelSize, std::string_view utf8,
                                    TextScript) {
    int width = 0;
    // At 15 px a wide character takes 15 and another one 7, as the half is rounded down.
    for (char32_t c : DecodeUtf8(utf8))
        width += IsWideCharacter(c) ? pixelSize : pixelSize / 2;
    return width;
}

int HeadlessFontBackend::LineHeight(const std::string&, int pixelSize) {
    return pixelSize + pixelSize / 4;
}

int HeadlessFontBackend::Ascent(const std::string&, int pixelSize) {
    return pixelSize;
}

std::optional<Bitmap> HeadlessFontBackend::RenderRun(const std::string& font, int pixelSize,
                                                     std::string_view utf8, TextScript script) {
    const int w = MeasureRun(font, pixelSize, utf8, script);
    // Empty text has no width and so no bitmap.
    if (w <= 0)
        return std::nullopt;
    return Bitmap(w, LineHeight(font, pixelSize), Color::White());
}

} // namespace engine
