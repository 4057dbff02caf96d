/*
 * Breaks UTF-8 text into lines that fit a width and paints them into a bitmap. Build decodes the
 * text, has Builder give each character a font and a script, then fills lines greedily with
 * unbreakable units, measuring candidates as runs of one font and script. Rasterise later draws
 * the stored runs, so it needs the same style and fonts that Build was given. Malformed text
 * becomes replacement characters instead of an error.
 */
#include "engine/render/TextLayout.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool IsSpace(char32_t c) {
    // A no-break space (U+00A0) is not in the list, so it allows no line break and is not trimmed.
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// No line may start with these.
bool IsClosingPunctuation(char32_t c) {
    static constexpr std::u32string_view CLOSING = U"，。、！？；：」』）》〉】〕…,.!?;:)]}%";
    return CLOSING.find(c) != std::u32string_view::npos;
}

// No line may end with these.
bool IsOpeningPunctuation(char32_t c) {
    static constexpr std::u32string_view OPENING = U"「『（《〈【〔([{";
    return OPENING.find(c) != std::u32string_view::npos;
}

// nullptr for characters that take the script of their neighbours (spaces, digits, punctuation).
const TextScript* ScriptOf(char32_t c) {
    // Static, so the returned pointers stay valid. The flag is set for the two scripts written
    // right to left.
    static constexpr TextScript LATIN{"Latn", false}, HAN{"Hani", false}, HIRAGANA{"Hira", false},
        KATAKANA{"Kana", false}, HANGUL{"Hang", false}, CYRILLIC{"Cyrl", false},
        GREEK{"Grek", false}, ARABIC{"Arab", true}, HEBREW{"Hebr", true};
    // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the accented
    // letters but stay neutral.
    if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
        (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x1E00 && c <= 0x1EFF))
        return &LATIN;
    if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) ||
        (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x2FFFF))
        return &HAN;
    if (c >= 0x3040 && c <= 0x309F)
        return &HIRAGANA;
    if (c >= 0x30A0 && c <= 0x30FF)
        return &KATAKANA;
    if ((c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF))
        return &HANGUL;
    if (c >= 0x400 && c <= 0x4FF)
        return &CYRILLIC;
    if (c >= 0x370 && c <= 0x3FF)
        return &GREEK;
    if (c >= 0x600 && c <= 0x6FF)
        return &ARABIC;
    if (c >= 0x590 && c <= 0x5FF)
        return &HEBREW;
    return nullptr;
}

// Classify must run before Runs or Measure, and with the same text, because they look up its
// results by character index.
class Builder {
public:
    Builder(const TextStyle& style, FontBackend& backend) : style_(style), backend_(backend) {
        // Asked once per font; usable_ has the same indices as style_.fonts.
        for (const std::string& font : style_.fonts)
            usable_.push_back(backend_.HasFont(font, style_.pixelSize));
    }

    // The font of every character (first font of the chain that has it) and its script, with
    // neutral characters joining the run before them.
    void Classify(const std::u32string& text) {
        // A character that no font has keeps this first usable font.
        fontOf_.assign(text.size(), FirstUsable());
        scriptOf_.assign(text.size(), TextScript{});
        const TextScript* script = nullptr;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char32_t c = text[i];
            const TextScript* own = ScriptOf(c);
            if (own)
                script = own;
            // A neutral character stays in the font of the one before it if that font has the
            // glyph, even when an earlier font in the chain has it too. A space between two words
            // in a fallback font therefore does not split their run.
            if (!own && i > 0 && Usable(fontOf_[i - 1]) &&
                backend_.HasGlyph(style_.fonts[fontOf_[i - 1]], style_.pixelSize, c)) {
                fontOf_[i] = fontOf_[i - 1];
            } else {
                for (std::size_t f = 0; f < style_.fonts.size(); ++f) {
                    if (usable_[f] && backend_.HasGlyph(style_.fonts[f], style_.pixelSize, c)) {
                        fontOf_[i] = static_cast<int>(f);
                        break;
                    }
                }
            }
            if (script)
                scriptOf_[i] = *script;
        }
        // Leading neutral characters take the script of the first character that has one.
        if (script) {
            // Since script is set, some character has one and the search ends within the text. In
            // "12 abc" the digits and the space become Latin; a text of neutral characters only
            // keeps the default script.
            std::size_t first = 0;
            while (!ScriptOf(text[first]))
                ++first;
            for (std::size_t i = 0; i < first; ++i)
                scriptOf_[i] = *ScriptOf(text[first]);
        }
    }

    std::vector<TextRun> Runs(const std::u32string& text, std::size_t begin, std::size_t end) {
        std::vector<TextRun> runs;
        int x = 0;
        std::size_t s = begin;
        while (s < end) {
            std::size_t e = s + 1;
            // The tags are compared by content. Latin letters followed by Han characters give two
            // runs even in one font, the second starting at x equal to the first one's width.
            while (e < end && fontOf_[e] == fontOf_[s] &&
                   std::string_view(scriptOf_[e].tag) == scriptOf_[s].tag)
                ++e;
            TextRun run;
            run.utf8 = EncodeUtf8(std::u32string_view(text).substr(s, e - s));
            run.font = fontOf_[s];
            run.script = scriptOf_[s];
            run.x = x;
            run.width = Usable(run.font)
                            ? backend_.MeasureRun(style_.fonts[run.font], style_.pixelSize,
                                                  run.utf8, run.script)
                            : 0;
            x += run.width;
            runs.push_back(std::move(run));
            s = e;
        }
        return runs;
    }

    // Adds up whole runs, just as the finished line does, so a line that was found to fit has the
    // same width when it is stored.
    int Measure(const std::u32string& text, std::size_t begin, std::size_t end) {
        int w = 0;
        for (const TextRun& r : Runs(text, begin, end))
            w += r.width;
        return w;
    }

    bool Usable(int font) const {
        return font >= 0 && static_cast<std::size_t>(font) < usable_.size() && usable_[font];
    }
    int FirstUsable() const {
        for (std::size_t f = 0; f < usable_.size(); ++f)
            if (usable_[f])
                return static_cast<int>(f);
        return -1;
    }

private:
    // Held by reference: the style and backend must outlive the builder.
    const TextStyle& style_;
    FontBackend& backend_;
    std::vector<bool> usable_;
    std::vector<int> fontOf_;
    std::vector<TextScript> scriptOf_;
};

// May a line end after text[i] (with text[i + 1] starting the next)?
bool BreakAfter(const std::u32string& t, std::size_t i) {
    if (i + 1 >= t.size())
        return true;
    const char32_t a = t[i];
    const char32_t b = t[i + 1];
    if (IsSpace(b))
        return false; // spaces stay at the end of the line they follow
    // Tested before the wide-character rule, so a full stop after a Han character moves to the
    // next line together with that character.
    if (IsClosingPunctuation(b) || IsOpeningPunctuation(a))
        return false;
    if (IsSpace(a))
        return true;
    // Two Latin letters hold together, but a break is allowed on either side of a wide character,
    // so Han, kana and Hangul text can wrap without spaces.
    return IsWideCharacter(a) || IsWideCharacter(b);
}

// Trailing spaces are neither measured nor drawn, so a space that would cross the right edge does
// not push its word to the next line.
std::size_t TrimEnd(const std::u32string& t, std::size_t begin, std::size_t end) {
    while (end > begin && IsSpace(t[end - 1]))
        --end;
    return end;
}

} // namespace

// The first range takes in kana and CJK punctuation as well as ideographs. The full-width forms
// stop at 0xFF60, which leaves out half-width katakana.
bool IsWideCharacter(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

TextLayout TextLayout::Build(std::string_view utf8, const TextStyle& style, FontBackend& backend) {
    TextLayout layout;
    Builder builder(style, backend);
    const int first = builder.FirstUsable();
    // With no usable font or no size the layout has no lines, and Rasterise returns an empty
    // bitmap for it.
    if (first < 0 || style.pixelSize <= 0)
        return layout;
    const std::u32string text = DecodeUtf8(utf8);
    builder.Classify(text);
    // All lines share the height of the first usable font, whatever fallback fonts they contain. A
    // font height of 20 with spacing 1.5 gives 30; zero or negative spacing gives 1.
    layout.lineHeight_ = std::max(
        1, static_cast<int>(std::lround(backend.LineHeight(style.fonts[first], style.pixelSize) *
                                        std::max(style.lineSpacing, 0.0f))));
    const bool wrap = style.maxWidth > 0.0f;
    auto fits = [&](std::size_t b, std::size_t e) {
        return !wrap || builder.Measure(text, b, TrimEnd(text, b, e)) <= style.maxWidth;
    };
    // Whether the line [b, e) fits, where [j, e) is one unit. Of a long unit (a long word, a
    // long number) growing parts are tried first, so one many lines wide is refused after
    // measuring about two lines rather than all of it, line after line. Words of ordinary
    // length are measured once.
    auto unitFits = [&](std::size_t b, std::size_t j, std::size_t e) {
        if (!wrap)
            return true;
        // For a unit of 1000 characters this tries 64, 128, 256 and 512 before the whole; a unit
        // of up to 64 goes straight to the final check.
        for (std::size_t step = 64; j + step < e; step *= 2)
            if (!fits(b, j + step))
                return false;
        return fits(b, e);
    };
    // The end of the unit that starts at or contains j; the last one found is kept, as every
    // line of a long word asks for the same end.
    std::size_t unitFrom = 0;
    std::size_t unitEnd = 0;
    auto endOfUnit = [&](std::size_t j, std::size_t limit) {
        // The kept end serves any position inside the unit, such as the rest of a word already
        // split. unitEnd starts at 0, so the first call misses.
        if (j >= unitFrom && j < unitEnd && unitEnd <= limit)
            return unitEnd;
        // At least one character, so the caller moves forward. In "to be" the first unit is "to "
        // with its space, as no break is allowed before a space.
        std::size_t e = j + 1;
        while (e < limit && !BreakAfter(text, e - 1))
            ++e;
        unitFrom = j;
        unitEnd = e;
        return e;
    };
    auto emit = [&](std::size_t b, std::size_t e) {
        TextLine line;
        line.runs = builder.Runs(text, b, TrimEnd(text, b, e));
        for (const TextRun& r : line.runs)
            line.width += r.width;
        line.y = static_cast<int>(layout.lines_.size()) * layout.lineHeight_;
        layout.width_ = std::max(layout.width_, line.width);
        layout.lines_.push_back(std::move(line));
    };

    // An empty text has no lines at all, whereas a single newline has two empty ones.
    if (text.empty())
        return layout;
    std::size_t paragraph = 0;
    // Runs once more when paragraph equals the size, which gives a text ending in a newline its
    // last, empty line.
    while (paragraph <= text.size()) {
        std::size_t paragraphEnd = text.find(U'\n', paragraph);
        if (paragraphEnd == std::u32string::npos)
            paragraphEnd = text.size();
        std::size_t s = paragraph;
        bool emitted = false;
        // The emitted flag makes an empty paragraph produce one blank line.
        while (s < paragraphEnd || !emitted) {
            // The longest run of whole units from s that fits.
            std::size_t best = s;
            std::size_t j = s;
            while (j < paragraphEnd) {
                const std::size_t e = endOfUnit(j, paragraphEnd);
                if (!unitFits(s, j, e))
                    break;
                best = e;
                j = e;
            }
            // Reached only by a unit at the start of a line: one that follows others first moves
            // to a line of its own. With characters 10 px wide and a limit of 35, "abcdefgh"
            // becomes "abc", "def" and "gh". The first character is taken unmeasured, so the loop
            // ends even when the limit is narrower than that.
            if (best == s && s < paragraphEnd) {
                // Even the first unit is too wide: break it between characters, one at least.
                layout.splitAWord_ = true;
                best = s + 1;
                while (best < paragraphEnd && fits(s, best + 1))
                    ++best;
            }
            emit(s, best);
            emitted = true;
            s = best;
            while (s < paragraphEnd && IsSpace(text[s]))
                ++s;
        }
        paragraph = paragraphEnd + 1;
    }
    layout.height_ = static_cast<int>(layout.lines_.size()) * layout.lineHeight_;
    return layout;
}

Bitmap TextLayout::Rasterise(const TextStyle& style, FontBackend& backend) const {
    // The box is as wide as the wrapping limit even when the text is narrower, which gives
    // alignment its room. A line of 60 px in a box of 100 starts at 20 when centred and at 40 when
    // right-aligned.
    const int boxWidth =
        std::max(width_, static_cast<int>(std::ceil(std::max(style.maxWidth, 0.0f))));
    if (lines_.empty() || boxWidth <= 0 || height_ <= 0)
        return {};
    // A runaway text (a huge string without wrapping) is cut rather than allowed to ask for
    // gigabytes; what lies beyond is off any screen anyway.
    if (boxWidth > MAX_SIDE || height_ > MAX_SIDE)
        Log::Warning("text: a text of " + std::to_string(boxWidth) + " x " +
                     std::to_string(height_) + " px is cut to " + std::to_string(MAX_SIDE));
    // The offsets below still use the uncut box width, so Blit can be given positions beyond the
    // edges of the bitmap.
    Bitmap image(std::min(boxWidth, MAX_SIDE), std::min(height_, MAX_SIDE));
    for (const TextLine& line : lines_) {
        int offset = 0;
        if (style.align == TextAlign::Center)
            offset = (boxWidth - line.width) / 2;
        else if (style.align == TextAlign::Right)
            offset = boxWidth - line.width;
        // Runs share a baseline set by the tallest ascent on the line: with ascents of 20 and 16,
        // the second font is drawn 4 px lower.
        int ascent = 0;
        for (const TextRun& run : line.runs)
            ascent = std::max(ascent, backend.Ascent(style.fonts[run.font], style.pixelSize));
        for (const TextRun& run : line.runs) {
            const std::string& font = style.fonts[run.font];
            const auto glyphs = backend.RenderRun(font, style.pixelSize, run.utf8, run.script);
            // A run without an image leaves a gap of its measured width, as later runs keep their
            // x.
            if (glyphs)
                image.Blit(*glyphs, offset + run.x,
                           line.y + ascent - backend.Ascent(font, style.pixelSize));
        }
    }
    return image;
}

// Does not fail: each malformed sequence yields one U+FFFD, and at least one byte is consumed each
// time round.
std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        int length = 0;
        char32_t c = 0;
        char32_t minimum = 0;
        if (b0 < 0x80) {
            out.push_back(b0);
            ++i;
            continue;
        } else if ((b0 & 0xE0) == 0xC0) {
            length = 2;
            c = b0 & 0x1F;
            // The smallest value that needs this many bytes. C0 80 would decode to 0, which is
            // below 0x80, so such overlong forms are refused.
            minimum = 0x80;
        } else if ((b0 & 0xF0) == 0xE0) {
            length = 3;
            c = b0 & 0x0F;
            minimum = 0x800;
        } else if ((b0 & 0xF8) == 0xF0) {
            length = 4;
            c = b0 & 0x07;
            minimum = 0x10000;
        } else {
            // A continuation byte with no lead, or a byte from 0xF8 up.
            out.push_back(REPLACEMENT);
            ++i;
            continue;
        }
        int k = 1;
        for (; k < length; ++k) {
            if (i + k >= s.size())
                break;
            const auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0) != 0x80)
                break;
            // Each further byte adds six bits: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
            c = (c << 6) | (b & 0x3F);
        }
        if (k < length || c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out.push_back(REPLACEMENT);
            // k stops at the byte that broke the sequence, and that byte is decoded afresh. E2 82
            // 41 gives one U+FFFD for the first two bytes, and the letter A survives.
            i += static_cast<std::size_t>(std::max(k, 1));
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        // Surrogates and values past the Unicode range have no valid encoding; replacing them
        // keeps the output valid UTF-8.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = REPLACEMENT;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            // For example, U+20AC splits into 2, 2 and 0x2C and becomes E2 82 AC.
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

} // namespace engine
