#include "engine/ui/TextFit.h"

#include "UiFixture.h"

#include "engine/render/HeadlessFontBackend.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace engine {

namespace {

// Headless metrics: a Latin glyph advances half the size, lines are 1.25 sizes apart.
TEST(TextFitTest, TheLargestSizeAtWhichEveryWordStaysWholeInTheBox) {
    struct Case {
        const char* text;
        float width, height;
        bool wrap;
        int pixels;
        int lines;
    };
    const Case cases[] = {
        {"Door", 100, 50, true, 40, 1},              // 80 x 50: fits as asked
        {"Open door", 100, 100, true, 40, 2},        // wraps rather than shrinks
        {"Einstellungen", 100, 100, true, 15, 1},    // 13 letters: shrinks, never split
        {"Open door", 100, 50, true, 23, 1},         // two lines are too tall: one smaller line
        {"Open door", 100, 50, false, 23, 1},        // the same without wrapping
        {"Doorsworthian", 200, 0, true, 31, 1},      // no height given: only the width counts
        {"Abracadabrantesque", 60, 50, true, 10, 2}, // too long even at the smallest size
        {"门后有鬼", 80, 50, true, 20, 1},           // CJK glyphs are a whole size wide
    };
    HeadlessFontBackend backend;
    for (const Case& c : cases) {
        TextStyle style;
        style.fonts = {"Latin.ttf", "CJK.ttc"};
        style.pixelSize = 40;
        style.maxWidth = c.wrap ? c.width : 0.0f;
        const FittedText fitted = FitText(c.text, style, backend, c.width, c.height, 10);
        EXPECT_EQ(fitted.style.pixelSize, c.pixels) << c.text;
        EXPECT_EQ(fitted.layout.Lines().size(), static_cast<std::size_t>(c.lines)) << c.text;
        if (c.pixels > 10) {
            EXPECT_FALSE(fitted.layout.SplitAWord()) << c.text;
            EXPECT_LE(fitted.layout.Width(), c.width) << c.text;
        }
    }
}

using TextFitDrawTest = UiFixture;

// A label fits its rectangle by default, down to its minimum; with fit off it keeps its size
// and spills out. Shrinking the rectangle fits it again.
TEST_F(TextFitDrawTest, ALabelShrinksToItsRectangleUnlessFitIsOff) {
    Fonts::SetDefaultChain({"Latin.ttf"});
    GameObject& o = Element("Label", {0, 0, 200, 60});
    auto& text = o.AddComponent<Text>();
    text.text = "Hauptmenü"; // 9 letters: 162 px at 36
    text.fontSize = 36;
    Frame();
    EXPECT_EQ(text.LastPixelSize(), 36);
    text.text = "Spielstandsverwaltung"; // 21 letters: 19 px would fit, the minimum is 20
    Frame();
    EXPECT_EQ(text.LastPixelSize(), 20);
    EXPECT_TRUE(text.LastLayout().SplitAWord());
    text.minFontSize = 16;
    Frame();
    EXPECT_EQ(text.LastPixelSize(), 19);
    EXPECT_FALSE(text.LastLayout().SplitAWord());
    o.GetComponent<RectTransform>()->layout.sizeDelta = {400, 60};
    Frame();
    EXPECT_EQ(text.LastPixelSize(), 36); // never above its own size
    text.fit = false;
    o.GetComponent<RectTransform>()->layout.sizeDelta = {100, 60};
    Frame();
    EXPECT_EQ(text.LastPixelSize(), 36);
    EXPECT_GT(text.LastLayout().Height(), 60);
    Fonts::Reset();
}

} // namespace

} // namespace engine
