/*
 * Renders the WidgetGallery scene off screen, writes screenshots to disk and checks the results.
 * One test takes three pictures of the same running scene: its opening state, the slider moved
 * from code, and the lantern some frames later. The other sends a key press through the input
 * state and looks at where the screenshot lands. A screenshot is requested first and written
 * during the next harness step, so reading the file has to follow that step.
 */
#include "engine/context/EngineContext.h"
#include "engine/harness/Harness.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiComponents.h"
#include "sdl/ScreenshotKey.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

// A file that cannot be opened gives an empty vector, so a missing screenshot reaches the decoder
// as no bytes.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Red, green and blue are compared separately and alpha is ignored. The default 0.06 allows about
// 15 of 255 levels per channel.
bool Near(Color got, Color want, float tolerance = 0.06f) {
    return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
           std::abs(got.b - want.b) <= tolerance;
}

// The result is dereferenced unchecked, so `hex` must be a literal that parses.
Color Hex(const char* hex) {
    return *Color::FromHex(hex);
}

// The right and bottom edges are excluded: {300, 20, 680, 60} scans columns 300 to 979 and rows 20
// to 79. Nothing is clipped here, so the area has to lie within the bitmap.
int PixelsLike(const Bitmap& shot, RectF area, Color want) {
    int n = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.h); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.w); ++x)
            n += Near(shot.At(x, y), want, 0.1f) ? 1 : 0;
    return n;
}

// The mean column of the pixels in `area` that are not the background; -1 when there are none.
float InkCentreX(const Bitmap& shot, RectF area, Color background) {
    double sum = 0;
    int n = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.h); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.w); ++x)
            if (!Near(shot.At(x, y), background, 0.1f)) {
                sum += x;
                ++n;
            }
    return n == 0 ? -1.0f : static_cast<float>(sum / n);
}

} // namespace

// The gallery drawn by SDL's software renderer at 1280 x 720 (UI scale 2/3, 66.7 px per world
// unit), saved as a PNG and read back. Samples are taken well inside each shape.
TEST(WidgetGalleryTest, ScreenshotShowsEveryKindOfWidgetAndSprite) {
    Harness harness(DOORSWORTH_TEST_DATA_DIR "/media");
    RegisterRenderComponents();
    RegisterUiComponents();
    auto host = CreateOffscreenRenderHost({1280, 720});
    ASSERT_TRUE(host);
    Fonts::Reset();
    Fonts::SetDefaultChain({"NotoSans-Regular.ttf", "NotoSansCJKsc-Subset.otf"});
    harness.SetRender(true);
    int logged = 0;
    std::string lines;
    auto previous = Log::SetSink([&](LogChannel, std::string_view line) {
        ++logged;
        lines += std::string(line) + "\n";
    });
    Log::SetEchoToStderr(false);
    const bool loaded = harness.LoadScene("WidgetGallery");
    harness.Step(2);
    // Put back before the first ASSERT below, because a failing ASSERT returns at once and would
    // leave a sink that refers to dead locals. The load result waits in `loaded` for the same
    // reason.
    Log::SetSink(previous);
    Log::SetEchoToStderr(true);
    ASSERT_TRUE(loaded) << lines;
    EXPECT_GE(logged, 1); // the unreadable picture, and nothing drawn for it
    EXPECT_FALSE(harness.Find("Unreadable")->GetComponent<SpriteRenderer>()->sprite);

    const auto path = testenv::TempPath("doorsworth-gallery") / "gallery.png";
    // A picture left by an earlier run could otherwise be decoded in place of a missing new one.
    std::filesystem::remove(path);
    host->System().RequestScreenshot(path);
    harness.Step();
    ASSERT_EQ(host->System().LastScreenshot(), path);
    const auto shot = host->Codec().Decode(ReadFile(path), PictureFormat::Png, {});
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->Width(), 1280);
    ASSERT_EQ(shot->Height(), 720);

    struct Sample {
        const char* what;
        int x, y;
        Color color;
    };
    // Points are screenshot pixels, two thirds of the canvas units: the slider fill at (133, 376)
    // is about (200, 564) on the canvas.
    const Sample samples[] = {
        {"background", 640, 700, Hex("#1B1426")},
        {"button plate", 67, 120, Hex("#FFD27A")},
        {"slider fill", 133, 376, Hex("#F4A340")},
        {"health fill", 133, 440, Hex("#E0433A")},
        {"health empty part", 400, 440, Hex("#1B1426")},
        {"first list row", 933, 160, Hex("#6E4A7E")},
        {"tinted candle", 173, 660, Color::FromBytes(124, 241, 139)},
        {"arrow head", 310, 627, Hex("#E8F0FF")},
        {"mirrored arrow, no head there", 390, 627, Hex("#1B1426")},
        {"higher sorting order on top", 573, 637, Hex("#FFD27A")},
    };
    for (const Sample& s : samples)
        EXPECT_TRUE(Near(shot->At(s.x, s.y), s.color))
            << s.what << " at " << s.x << "," << s.y << ": " << shot->At(s.x, s.y).r * 255 << " "
            << shot->At(s.x, s.y).g * 255 << " " << shot->At(s.x, s.y).b * 255;
    // Texts: ink of the title's colour across the top, and the Chinese story in its box.
    EXPECT_GT(PixelsLike(*shot, {300, 20, 680, 60}, Hex("#FFD27A")), 300);
    EXPECT_GT(PixelsLike(*shot, {53, 480, 373, 110}, Hex("#E8F0FF")), 500);

    // Moving the slider from code redraws it.
    harness.Find("Music")->GetComponent<Slider>()->SetValue(0.1f);
    host->System().RequestScreenshot(path);
    harness.Step();
    const auto after = host->Codec().Decode(ReadFile(path), PictureFormat::Png, {});
    ASSERT_TRUE(after);
    // This point was inside the fill in the first picture; at 0.1 the fill must end to the left of
    // it.
    EXPECT_FALSE(Near(after->At(133, 376), Hex("#F4A340")));

    // The lantern's loop carries it to the right along the free end of the bottom row.
    const RectF lanternRow{850, 570, 430, 150};
    // The row reaches the picture's corner: 850 + 430 = 1280 and 570 + 150 = 720. `shot` predates
    // the slider change, so 1 + 30 + 1 = 32 frames lie between the two lantern positions.
    const float lanternBefore = InkCentreX(*shot, lanternRow, Hex("#1B1426"));
    harness.Step(30);
    host->System().RequestScreenshot(path);
    harness.Step();
    const auto later = host->Codec().Decode(ReadFile(path), PictureFormat::Png, {});
    ASSERT_TRUE(later);
    const float lanternAfter = InkCentreX(*later, lanternRow, Hex("#1B1426"));
    // Without ink the centre is -1, and the next comparison could then pass for a lantern that
    // merely turned up later. The 40 pixels asked for there are 0.6 world units.
    EXPECT_GT(lanternBefore, 0.0f) << "no lantern drawn";
    EXPECT_GT(lanternAfter, lanternBefore + 40.0f) << lanternBefore << " -> " << lanternAfter;

    // DOORSWORTH_GALLERY_SHOT=<file> keeps a copy to look at.
    if (const char* keep = std::getenv("DOORSWORTH_GALLERY_SHOT"))
        host->Codec().SavePng(*shot, keep);
    std::filesystem::remove_all(path.parent_path());
    Fonts::Reset();
}

// F12 is the desktop program's key (it joins the loop beside the render system).
TEST(WidgetGalleryTest, F12SavesTheFrameIntoTheDataFolder) {
    // Declared first, so it is destroyed after the harness and the host.
    EngineContext::Scope context;
    Harness harness(DOORSWORTH_TEST_DATA_DIR "/media");
    RegisterRenderComponents();
    RegisterUiComponents();
    auto host = CreateOffscreenRenderHost({320, 180});
    ASSERT_TRUE(host);
    sdl::ScreenshotKey screenshotKey;
    const auto data = testenv::TempPath("doorsworth-f12");
    std::filesystem::remove_all(data);
    Platform::SetDataFolderOverride(data);
    harness.SetRender(true);
    ASSERT_TRUE(harness.LoadScene("WidgetGallery"));
    Input::State().Push(InputEvent::KeyDownEvent(Key::F12));
    // Belongs between the push and the step, so that the key press is part of the frame being
    // stepped.
    Input::State().BeginFrame();
    harness.Step();
    ASSERT_TRUE(host->System().LastScreenshot());
    EXPECT_EQ(host->System().LastScreenshot()->parent_path(), data / "Screenshots");
    EXPECT_TRUE(std::filesystem::exists(*host->System().LastScreenshot()));
    std::filesystem::remove_all(data);
}

} // namespace engine
