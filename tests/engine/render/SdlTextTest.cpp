#include "engine/render/TextLayout.h"
#include "engine/sdl/SdlRenderBackend.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine {

namespace {

// The game's own fonts, so that the cases run on every machine; the CJK one is cut to the
// characters of the localisation files, which the strings below keep to.
const std::string LATIN = DOORSWORTH_DEFAULT_ASSETS_DIR "/fonts/NotoSans-Regular.ttf";
const std::string CJK = DOORSWORTH_DEFAULT_ASSETS_DIR "/fonts/NotoSansCJKsc-Subset.otf";

// Columns of the image that hold any ink.
int InkWidth(const Bitmap& image) {
    int first = image.Width(), last = -1;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.At(x, y).a > 0.5f) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return last < first ? 0 : last - first + 1;
}

} // namespace

TEST(SdlTextTest, ShapesLatinAndFallsBackToTheCjkFontForChinese) {
    ASSERT_TRUE(std::filesystem::exists(LATIN) && std::filesystem::exists(CJK));
    auto backend = CreateSdlTextBackend();
    TextStyle style;
    style.fonts = {LATIN, CJK};
    style.pixelSize = 32;
    EXPECT_FALSE(backend->HasGlyph(LATIN, 32, U'门'));
    EXPECT_TRUE(backend->HasGlyph(CJK, 32, U'门'));

    const TextLayout layout = TextLayout::Build("Door 门", style, *backend);
    ASSERT_EQ(layout.Lines().size(), 1u);
    ASSERT_EQ(layout.Lines()[0].runs.size(), 2u);
    EXPECT_EQ(layout.Lines()[0].runs[1].font, 1);
    const Bitmap image = layout.Rasterise(style, *backend);
    EXPECT_GT(InkWidth(image), 60);
    EXPECT_GE(image.Height(), 32);
}

TEST(SdlTextTest, ChineseWrapsBetweenCharactersWithinTheWidth) {
    ASSERT_TRUE(std::filesystem::exists(LATIN) && std::filesystem::exists(CJK));
    auto backend = CreateSdlTextBackend();
    TextStyle style;
    style.fonts = {CJK};
    style.pixelSize = 20;
    style.maxWidth = 100; // five characters of 20 px
    const TextLayout layout = TextLayout::Build("选择左边或右边的门以后记住", style, *backend);
    EXPECT_EQ(layout.Lines().size(), 3u);
    for (const TextLine& line : layout.Lines())
        EXPECT_LE(line.width, 100);
}

TEST(SdlTextTest, MissingFontIsLoggedAndDrawsNothing) {
    auto backend = CreateSdlTextBackend();
    TextStyle style;
    style.fonts = {"/no/such/font.ttf"};
    EXPECT_FALSE(backend->HasFont(style.fonts[0], 20));
    EXPECT_TRUE(TextLayout::Build("Hello", style, *backend).Lines().empty());
}

} // namespace engine
