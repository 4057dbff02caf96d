/*
 * Checks text layout against a headless font backend whose glyph widths are fixed, so line breaks,
 * run positions and pixels can be worked out by hand. A test fills a style, builds a layout from
 * text and reads back its lines, runs and width; the raster tests go on to turn the layout into a
 * bitmap. One test feeds pseudo-random bytes through the same path, and the last one checks UTF-8
 * decoding and encoding on their own.
 */
#include "engine/render/TextLayout.h"

#include "engine/platform/Log.h"
#include "engine/render/HeadlessFontBackend.h"

#include <gtest/gtest.h>

namespace engine {

namespace {

// Joins the runs of each line, so a test can compare the breaks without caring how fonts split the
// line.
std::vector<std::string> LinesOf(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const TextLine& line : layout.Lines()) {
        std::string text;
        for (const TextRun& run : line.runs)
            text += run.utf8;
        lines.push_back(text);
    }
    return lines;
}

// Headless metrics at size 10: a Latin glyph is 5 px wide, a CJK glyph 10 px.
TextStyle Style(float maxWidth) {
    TextStyle style;
    style.fonts = {"Latin.ttf", "CJK.ttc"};
    style.pixelSize = 10;
    style.maxWidth = maxWidth;
    return style;
}

} // namespace

TEST(TextLayoutTest, BreaksLines) {
    struct Case {
        const char* text;
        float maxWidth;
        std::vector<std::string> lines;
    };
    // A width of 0 sets no limit. At 30 px "hello world" needs 55, so it breaks at the space,
    // which is dropped. Empty text gives no lines, but a final newline leaves an empty last line.
    const Case cases[] = {
        {"hello world", 0, {"hello world"}},
        {"hello world", 30, {"hello", "world"}},
        {"hello   world  ", 30, {"hello", "world"}},
        {"a b c d", 15, {"a b", "c d"}},
        {"one\ntwo", 0, {"one", "two"}},
        {"one\n\ntwo\n", 100, {"one", "", "two", ""}},
        {"", 100, {}},
        // A word wider than the line breaks between its letters.
        {"abcdefgh", 20, {"abcd", "efgh"}},
        {"go abcdefghijklmn", 20, {"go", "abcd", "efgh", "ijkl", "mn"}},
        {"abcdefghij k lm", 20, {"abcd", "efgh", "ij k", "lm"}},
        {"x", 1, {"x"}},
        // Chinese breaks between characters, never before closing punctuation.
        {"门后有鬼", 20, {"门后", "有鬼"}},
        {"门后，有鬼", 20, {"门", "后，", "有鬼"}},
        {"「门」后", 30, {"「门」", "后"}},
        {"go 左边 door", 30, {"go 左", "边", "door"}},
    };
    for (const Case& c : cases) {
        HeadlessFontBackend backend;
        const TextLayout layout = TextLayout::Build(c.text, Style(c.maxWidth), backend);
        EXPECT_EQ(LinesOf(layout), c.lines) << c.text << " in " << c.maxWidth;
        // Two kinds of case are left out: width 0, which has no limit, and the 1 px case, where
        // one 5 px letter is already too wide.
        for (const TextLine& line : layout.Lines())
            if (c.maxWidth > 1) {
                EXPECT_LE(line.width, c.maxWidth) << c.text;
            }
    }
}

// Long enough that the line is measured in growing parts of the word, not in one go.
TEST(TextLayoutTest, AWordManyLinesLongIsCutBetweenItsLetters) {
    const std::string word(149, 'w');
    HeadlessFontBackend backend;
    const TextLayout layout = TextLayout::Build("go " + word + " on", Style(20), backend);
    const std::vector<std::string> lines = LinesOf(layout);
    // At 20 px four letters fit: 149 is 37 lines of four and one letter over. With "go" in front
    // and "w on" at the end that makes 39 lines.
    ASSERT_EQ(lines.size(), 39u);
    EXPECT_EQ(lines.front(), "go");
    for (std::size_t i = 1; i < 38; ++i)
        EXPECT_EQ(lines[i], "wwww") << i;
    EXPECT_EQ(lines.back(), "w on"); // the end of the word shares a line with the next
}

TEST(TextLayoutTest, GlyphsMissingFromTheFirstFontFallBackPerRun) {
    HeadlessFontBackend backend;
    const TextLayout layout = TextLayout::Build("Play 开始 now", Style(0), backend);
    ASSERT_EQ(layout.Lines().size(), 1u);
    const auto& runs = layout.Lines()[0].runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].utf8, "Play ");
    EXPECT_EQ(runs[0].font, 0);
    EXPECT_STREQ(runs[0].script.tag, "Latn");
    EXPECT_EQ(runs[1].utf8, "开始 "); // the space has a glyph in the font before it
    EXPECT_EQ(runs[1].font, 1);
    EXPECT_STREQ(runs[1].script.tag, "Hani");
    EXPECT_EQ(runs[2].utf8, "now");
    // The five glyphs of "Play " take 25 px. The second run is two glyphs of 10 and a space of 5,
    // and "now" takes 15.
    EXPECT_EQ(runs[1].x, 25);
    EXPECT_EQ(layout.Width(), 25 + 25 + 15);
}

TEST(TextLayoutTest, UnusableFontsAreSkippedAndNoFontGivesNothing) {
    HeadlessFontBackend backend;
    TextStyle style = Style(0);
    style.fonts = {"", "CJK.ttc"};
    const TextLayout layout = TextLayout::Build("ab", style, backend);
    ASSERT_EQ(layout.Lines().size(), 1u);
    // The index is the position in style.fonts, so skipping an entry does not renumber the ones
    // after it.
    EXPECT_EQ(layout.Lines()[0].runs[0].font, 1);
    style.fonts = {};
    EXPECT_TRUE(TextLayout::Build("ab", style, backend).Lines().empty());
    EXPECT_TRUE(TextLayout::Build("ab", style, backend).Rasterise(style, backend).Empty());
}

TEST(TextLayoutTest, RasterisedLinesAreAlignedInTheBox) {
    HeadlessFontBackend backend;
    TextStyle style = Style(40);
    style.align = TextAlign::Right;
    const TextLayout layout = TextLayout::Build("ab\nabcd", style, backend);
    const Bitmap image = layout.Rasterise(style, backend);
    ASSERT_EQ(image.Width(), 40);
    ASSERT_EQ(image.Height(), 2 * layout.LineHeight());
    // The box is 40 px wide, so "ab" covers columns 30 to 39 and "abcd" on the second line covers
    // 20 to 39.
    EXPECT_EQ(image.At(29, 2).a, 0.0f); // "ab" is 10 px wide, flush right
    EXPECT_EQ(image.At(31, 2).a, 1.0f);
    EXPECT_EQ(image.At(21, layout.LineHeight() + 2).a, 1.0f);
}

TEST(TextLayoutTest, RunawayTextIsCutNotAllocatedWhole) {
    HeadlessFontBackend backend;
    const TextStyle style = Style(0);
    const TextLayout layout = TextLayout::Build(std::string(100000, 'a'), style, backend);
    // The layout keeps the full width, 100000 letters of 5 px; the cut to MAX_SIDE comes only in
    // Rasterise.
    EXPECT_EQ(layout.Width(), 500000);
    Log::SetEchoToStderr(false);
    const Bitmap image = layout.Rasterise(style, backend);
    Log::SetEchoToStderr(true);
    EXPECT_EQ(image.Width(), TextLayout::MAX_SIDE);
}

TEST(TextLayoutTest, ArbitraryBytesLayOutWithinTheWidth) {
    HeadlessFontBackend backend;
    std::uint32_t seed = 12345;
    // The fixed seed makes the same texts in every run, so a failure can be repeated.
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (int round = 0; round < 300; ++round) {
        std::string text(next() % 200, '\0');
        for (char& c : text)
            c = static_cast<char>(next() >> 24);
        const TextStyle style = Style(static_cast<float>(next() % 120));
        const TextLayout layout = TextLayout::Build(text, style, backend);
        for (const TextLine& line : layout.Lines()) {
            // Only a single glyph wider than the line may overflow it.
            if (style.maxWidth >= 10.0f) {
                EXPECT_LE(line.width, style.maxWidth);
            }
        }
        // The first decode may replace bad bytes, so the text itself need not survive; after that
        // pass, another must change nothing.
        EXPECT_EQ(EncodeUtf8(DecodeUtf8(EncodeUtf8(DecodeUtf8(text)))),
                  EncodeUtf8(DecodeUtf8(text)));
    }
}

TEST(Utf8Test, InvalidSequencesBecomeReplacementCharacters) {
    EXPECT_EQ(DecodeUtf8("a\xC3\xA9"), U"a\u00E9");
    EXPECT_EQ(DecodeUtf8("\xF0\x9F\x9A\xAA"), U"\U0001F6AA");
    // The literal is split because a hex escape takes every hex digit after it, and "a" is one.
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"
                         "a"),
              U"\uFFFDa");                            // overlong
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), U"\uFFFD"); // a surrogate
    EXPECT_EQ(DecodeUtf8("\xE4\xB8"), U"\uFFFD");     // cut short
    EXPECT_EQ(DecodeUtf8("\xFFz"), U"\uFFFDz");
    EXPECT_EQ(EncodeUtf8(U"门\U0001F6AA"), "\xE9\x97\xA8\xF0\x9F\x9A\xAA");
}

} // namespace engine
