#pragma once

#include "engine/render/FontBackend.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    // The fonts to try, in order, for each glyph: the language's font first, then fallbacks.
    std::vector<std::string> fonts;
    int pixelSize = 32;
    // Lines break at spaces (and between CJK characters) to fit; 0 or less never wraps.
    float maxWidth = 0.0f;
    TextAlign align = TextAlign::Left;
    float lineSpacing = 1.0f;
};

// One stretch of a line in one font and one script.
struct TextRun {
    std::string utf8;
    int font = 0; // index into TextStyle::fonts
    TextScript script;
    int x = 0;
    int width = 0;
};

struct TextLine {
    std::vector<TextRun> runs;
    int width = 0;
    int y = 0;
};

// Breaks a text into lines and font runs. Explicit "\n" always breaks. Latin text breaks at
// spaces, a word longer than a line between its letters; Chinese and Japanese break between any
// two characters, except before closing punctuation and after opening punctuation. Invalid
// UTF-8 shows as U+FFFD.
class TextLayout {
public:
    // The largest side of a rasterised text; longer texts are cut (and logged).
    static constexpr int MAX_SIDE = 8192;

    static TextLayout Build(std::string_view text, const TextStyle& style, FontBackend& backend);

    const std::vector<TextLine>& Lines() const { return lines_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int LineHeight() const { return lineHeight_; }
    // Some word (a unit that has no break inside) was wider than the line and was broken
    // between its letters.
    bool SplitAWord() const { return splitAWord_; }

    // The whole text as one image, lines aligned within max(maxWidth, Width()). Empty when there
    // is nothing to draw.
    Bitmap Rasterise(const TextStyle& style, FontBackend& backend) const;

private:
    std::vector<TextLine> lines_;
    int width_ = 0;
    int height_ = 0;
    int lineHeight_ = 0;
    bool splitAWord_ = false;
};

// UTF-8 helpers for the layout and its callers.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);
// Han, kana, Hangul and full-width forms: the characters a line may break between.
bool IsWideCharacter(char32_t c);

} // namespace engine
