#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "sdl/SurfaceBlend.h"
#include "support/TempPath.h"

#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace engine {

namespace {

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ExpectNear(Color got, Color want, float tolerance = 0.03f) {
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
}

const std::filesystem::path MEDIA = DOORSWORTH_TEST_DATA_DIR "/media";

} // namespace

TEST(SdlImageCodecTest, RasterisesSvgAtTheAskedSize) {
    auto codec = CreateSdlImageCodec();
    const auto bytes = ReadFile(MEDIA / "plank.svg");
    const auto image = codec->Decode(bytes, PictureFormat::Svg, {400, 200});
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width(), 400);
    EXPECT_EQ(image->Height(), 200);
    ExpectNear(image->At(200, 50), *Color::FromHex("#A0703F"));
    ExpectNear(image->At(200, 150), *Color::FromHex("#7A5230"));
    EXPECT_EQ(
        codec->NaturalSize(ReadFile(MEDIA / "Resources/Gallery/candle.svg"), PictureFormat::Svg),
        (PixelSize{64, 128}));
}

TEST(SdlImageCodecTest, SvgIsStretchedToAnyAspectNotLetterboxed) {
    auto codec = CreateSdlImageCodec();
    // Without a viewBox, and with one: both fill the whole asked rectangle.
    const std::string bare = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                             R"(<rect width="10" height="5" fill="#FF0000"/>)"
                             R"(<rect y="5" width="10" height="5" fill="#0000FF"/></svg>)";
    const std::vector<std::uint8_t> bareBytes(bare.begin(), bare.end());
    for (const auto& bytes : {bareBytes, ReadFile(MEDIA / "plank.svg")}) {
        const auto image = codec->Decode(bytes, PictureFormat::Svg, {300, 40});
        ASSERT_TRUE(image);
        ASSERT_EQ(image->Width(), 300);
        ASSERT_EQ(image->Height(), 40);
        EXPECT_GT(image->At(290, 5).a, 0.9f);  // far right, top half
        EXPECT_GT(image->At(290, 35).a, 0.9f); // far right, bottom half
        EXPECT_GT(std::abs(image->At(150, 5).b - image->At(150, 35).b) +
                      std::abs(image->At(150, 5).r - image->At(150, 35).r),
                  0.1f); // the two halves keep their colours
    }
}

TEST(SdlImageCodecTest, BrokenPicturesGiveNothingAndALogLine) {
    auto codec = CreateSdlImageCodec();
    int lines = 0;
    auto previous = Log::SetSink([&](LogChannel, std::string_view) { ++lines; });
    Log::SetEchoToStderr(false);
    EXPECT_FALSE(codec->Decode(ReadFile(MEDIA / "broken.png"), PictureFormat::Png, {8, 4}));
    EXPECT_FALSE(codec->Decode({}, PictureFormat::Svg, {8, 4}));
    EXPECT_FALSE(codec->Decode(ReadFile(MEDIA / "plank.svg"), PictureFormat::Svg, {0, 0}));
    Log::SetSink(previous);
    Log::SetEchoToStderr(true);
    EXPECT_EQ(lines, 3);
}

// The size a picture declares is all the game trusts: one that cannot be read, or that is over
// the side limit, is refused when the sprite is made, with one line naming the file, rather
// than drawn at whatever size the SVG parser falls back to.
TEST(SdlImageCodecTest, PicturesOfUnreadableOrTooLargeSizesAreRefusedNamingTheFile) {
    auto codec = CreateSdlImageCodec();
    ImageCodec::SetCurrent(codec.get());
    const char* const refused[] = {
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="abc"><rect/></svg>)",
        R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="10" height="10"/></svg>)",
        R"(<svg width="1e6" height="1e6"><rect width="1" height="1"/></svg>)",
        R"(<svg width="8193" height="10"/>)",
        R"(<svg viewBox="0 0 10 9000"/>)",
        R"(<svg width="50%" height="50%"/>)",
    };
    const char* const accepted[] = {R"(<svg width="8192" height="8192"/>)",
                                    R"(<svg width="abc" viewBox="0 0 30 20"/>)"};
    std::vector<std::string> lines;
    auto previous =
        Log::SetSink([&](LogChannel, std::string_view line) { lines.emplace_back(line); });
    Log::SetEchoToStderr(false);
    for (const char* text : refused) {
        lines.clear();
        const std::string_view svg(text);
        EXPECT_FALSE(Sprite::FromBytes("Art/odd.svg", PictureFormat::Svg, {svg.begin(), svg.end()}))
            << text;
        ASSERT_EQ(lines.size(), 1u) << text;
        EXPECT_NE(lines[0].find("Art/odd.svg"), std::string::npos) << lines[0];
    }
    lines.clear();
    for (const char* text : accepted) {
        const std::string_view svg(text);
        EXPECT_TRUE(Sprite::FromBytes("Art/ok.svg", PictureFormat::Svg, {svg.begin(), svg.end()}))
            << text;
    }
    EXPECT_TRUE(lines.empty());

    // A root element with attributes the size rewrite cannot read (an unquoted value after
    // others): drawn at exactly the asked size, or refused, never at some other size.
    const std::string_view garbled =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="1920" height="1080" viewBox="0 0 192")"
        R"( width="20" height=)"
        "\xD2"
        R"("20" height="10"><rect width="5" height="5"/></svg>)";
    const auto image = codec->Decode(std::vector<std::uint8_t>(garbled.begin(), garbled.end()),
                                     PictureFormat::Svg, {10, 11});
    if (image) {
        EXPECT_EQ(image->Width(), 10);
        EXPECT_EQ(image->Height(), 11);
    }
    Log::SetSink(previous);
    Log::SetEchoToStderr(true);
    ImageCodec::SetCurrent(nullptr);
}

// SVGs whose size nanosvg would read as nothing, whatever the root element says: SDL_image
// refuses those without freeing the parsed picture (a leak under ASan), so the codec refuses
// them first, with one line.
TEST(SdlImageCodecTest, SvgsTheRasteriserWouldReadAtNoSizeAreRefused) {
    using namespace std::string_literals;
    const std::string refused[] = {
        R"(<svg8=0viewBox="0 0 120 08t>4)",                                    // open quote
        R"(<svg width="10" height="10" title="open></svg>)",                   // open quote
        "<svg xmlns=\"http://w\0\" width=\"10\" height=\"10\"><rect/></svg>"s, // NUL
        R"(<defs><svg width="10" height="10"><rect width="5" height="5"/></svg></defs>)",
        R"(<a title="<svg width='10' height='10'>"><rect/></a>)", // inside a tag
        R"(<svg width="10" height="10"><rect/></svg>< svg viewBox="0 0 0 0" width="0"/>)",
    };
    auto codec = CreateSdlImageCodec();
    int lines = 0;
    auto previous = Log::SetSink([&](LogChannel, std::string_view) { ++lines; });
    Log::SetEchoToStderr(false);
    for (const std::string& text : refused) {
        lines = 0;
        EXPECT_FALSE(codec->Decode(std::vector<std::uint8_t>(text.begin(), text.end()),
                                   PictureFormat::Svg, {8, 4}))
            << text;
        EXPECT_EQ(lines, 1) << text;
    }
    // A declaration and a comment before the root are fine.
    const std::string plain = R"(<?xml version="1.0"?><!-- a > b --><svg width="10" height="10">)"
                              R"(<rect width="10" height="10" fill="#FF0000"/></svg>)";
    const auto image = codec->Decode(std::vector<std::uint8_t>(plain.begin(), plain.end()),
                                     PictureFormat::Svg, {8, 4});
    ASSERT_TRUE(image);
    EXPECT_GT(image->At(4, 2).r, 0.9f);
    Log::SetSink(previous);
    Log::SetEchoToStderr(true);
}

TEST(SdlRendererTest, DrawsTintedMirroredTexturesAndReadsThemBack) {
    auto renderer = CreateOffscreenSdlRenderer({64, 32});
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->OutputSize(), (PixelSize{64, 32}));
    // Left half red, right half blue: mirrored, blue comes first.
    Bitmap picture(2, 1);
    picture.Set(0, 0, {1, 0, 0, 1});
    picture.Set(1, 0, {0, 0, 1, 1});
    auto texture = renderer->CreateTexture(picture);
    ASSERT_TRUE(texture);
    renderer->BeginFrame(Color::Black());
    TextureDraw draw;
    draw.texture = texture.get();
    draw.dest = {0, 0, 32, 32};
    draw.flipX = true;
    renderer->Draw(draw);
    draw.flipX = false;
    draw.dest = {32, 0, 32, 32};
    draw.tint = {1, 1, 1, 0.5f};
    renderer->Draw(draw);
    renderer->FillRect({60, 28, 4, 4}, {0, 1, 0, 1});
    const Bitmap frame = renderer->ReadPixels();
    renderer->EndFrame();
    ASSERT_EQ(frame.Width(), 64);
    ExpectNear(frame.At(4, 16), {0, 0, 1, 1});
    ExpectNear(frame.At(28, 16), {1, 0, 0, 1});
    ExpectNear(frame.At(36, 16), {0.5f, 0, 0, 1}); // half alpha over black
    ExpectNear(frame.At(62, 30), {0, 1, 0, 1});
}

// Layout arithmetic gives a picture drawn at its own size rectangles a hair off whole pixels;
// the picture must still cover exactly its own rows and columns, and a tint that stays (baked
// into a copy from the second frame on) must give the same pixels as the first, modulated frame.
TEST(SdlRendererTest, UnscaledPicturesLandOnWholePixelsAndKeepTheirTint) {
    auto renderer = CreateOffscreenSdlRenderer({16, 16});
    ASSERT_TRUE(renderer);
    Bitmap picture(8, 8, {0.8f, 0.6f, 0.4f, 1.0f});
    picture.Set(0, 7, {0.2f, 0.2f, 0.2f, 1.0f}); // the last row's first pixel
    auto texture = renderer->CreateTexture(picture);
    ASSERT_TRUE(texture);
    std::vector<Bitmap> frames;
    for (int i = 0; i < 3; ++i) {
        renderer->BeginFrame(Color::Black());
        TextureDraw draw;
        draw.texture = texture.get();
        draw.dest = {3.99997f, 4.00003f, 8.00012f, 7.999939f};
        draw.tint = {0.5f, 1.0f, 0.5f, 1.0f};
        renderer->Draw(draw);
        frames.push_back(renderer->ReadPixels());
        renderer->EndFrame();
    }
    for (const Bitmap& frame : frames) {
        ExpectNear(frame.At(4, 4), {0.4f, 0.6f, 0.2f, 1}, 0.01f);
        ExpectNear(frame.At(11, 10), {0.4f, 0.6f, 0.2f, 1}, 0.01f);
        ExpectNear(frame.At(4, 11), {0.1f, 0.2f, 0.1f, 1}, 0.01f); // the last row is drawn
        ExpectNear(frame.At(12, 12), Color::Black());
        ExpectNear(frame.At(3, 3), Color::Black());
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                ASSERT_EQ(frame.At(x, y), frames[0].At(x, y)) << x << ", " << y;
    }
}

// A wall prepared in its colour is copied as it is; the frame must be the very one the
// modulated picture gives. A translucent picture keeps being modulated as it is drawn.
TEST(SdlRendererTest, APictureWithItsTintMultipliedInDrawsTheSamePixels) {
    const std::string svg = "<svg width=\"48\" height=\"24\"><rect width=\"48\" height=\"24\" "
                            "fill=\"#c08040\"/><circle cx=\"12\" cy=\"12\" r=\"9\" "
                            "fill=\"#3070e0\"/><rect x=\"30\" y=\"3\" width=\"13\" "
                            "height=\"17\" fill=\"#f0e0d0\"/></svg>";
    auto renderer = CreateOffscreenSdlRenderer({48, 24});
    ASSERT_TRUE(renderer);
    auto codec = CreateSdlImageCodec();
    ImageCodec::SetCurrent(codec.get());
    auto wall = Sprite::FromBytes("wall.svg", PictureFormat::Svg,
                                  std::vector<std::uint8_t>(svg.begin(), svg.end()));
    const std::string glass = "<svg width=\"48\" height=\"24\"><rect width=\"48\" "
                              "height=\"24\" fill=\"#c08040\" fill-opacity=\"0.5\"/></svg>";
    auto pane = Sprite::FromBytes("pane.svg", PictureFormat::Svg,
                                  std::vector<std::uint8_t>(glass.begin(), glass.end()));
    ASSERT_TRUE(wall && pane);
    const Color teal{0.184f, 0.435f, 0.451f, 1.0f};
    const auto frameOf = [&](const Texture* texture, Color tint) {
        renderer->BeginFrame(Color::Black());
        TextureDraw draw;
        draw.texture = texture;
        draw.dest = {0, 0, 48, 24};
        draw.tint = tint;
        renderer->Draw(draw);
        Bitmap frame = renderer->ReadPixels();
        renderer->EndFrame();
        return frame;
    };
    {
        TextureCache plain(*renderer, *codec);
        TextureCache prepared(*renderer, *codec);
        prepared.Prepare({{wall, {48, 24}, teal}, {pane, {48, 24}, teal}});
        const Bitmap modulated = frameOf(plain.Get(*wall, {48, 24}).get(), teal);
        bool tinted = false;
        const auto copy = prepared.Get(*wall, {48, 24}, teal, tinted);
        ASSERT_TRUE(tinted);
        const Bitmap copied = frameOf(copy.get(), Color::White());
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 48; ++x)
                ASSERT_EQ(copied.At(x, y), modulated.At(x, y)) << x << ", " << y;
        EXPECT_TRUE(prepared.Get(*pane, {48, 24}, teal, tinted));
        EXPECT_FALSE(tinted);
    }
    ImageCodec::SetCurrent(nullptr);
}

TEST(SdlRendererTest, TranslucentRectanglesBlendToTheSamePixelsAsSdlsOwnSoftwareRenderer) {
    constexpr int W = 160;
    constexpr int H = 90;
    // A frame with every level of every channel somewhere in it.
    Bitmap picture(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            picture.Set(x, y,
                        Color::FromBytes(static_cast<std::uint8_t>(x * 37 + y * 11),
                                         static_cast<std::uint8_t>(x * 3 + y * 101),
                                         static_cast<std::uint8_t>(x * y + 7)));
    struct Case {
        const char* what;
        RectF rect;
        Color color;
        std::optional<RectF> clip;
    };
    const Case cases[] = {
        {"the whole frame, half dark", {0, 0, W, H}, {0.043f, 0.031f, 0.078f, 0.5f}, {}},
        {"a fade beyond every edge",
         {-40.5f, -20.25f, 300.0f, 200.0f},
         {0.1f, 0.2f, 0.3f, 0.93f},
         {}},
        {"fractional edges", {10.7f, 5.2f, 120.6f, 70.9f}, {1.0f, 1.0f, 1.0f, 0.02f}, {}},
        {"clipped", {0, 0, W, H}, {0.9f, 0.1f, 0.5f, 0.7f}, RectF{20, 10, 100, 50}},
        {"off screen", {W + 5.0f, 0, 100, 100}, {0, 0, 0, 0.5f}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto ours = CreateOffscreenSdlRenderer({W, H});
        ASSERT_TRUE(ours);
        const auto texture = ours->CreateTexture(picture);
        ours->BeginFrame(Color::Black());
        TextureDraw draw;
        draw.texture = texture.get();
        draw.dest = {0, 0, W, H};
        ours->Draw(draw);
        ours->SetClip(c.clip);
        ours->FillRect(c.rect, c.color);
        const Bitmap got = ours->ReadPixels();

        // SDL alone: the same picture, clip and rectangle through its software renderer.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_TRUE(sdl);
        SDL_Surface* source =
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.Data()), W, H, 32,
                                               picture.Pitch(), SDL_PIXELFORMAT_RGBA32);
        SDL_Texture* sdlTexture = SDL_CreateTextureFromSurface(sdl, source);
        SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(sdl, sdlTexture, nullptr, nullptr);
        if (c.clip) {
            const SDL_Rect clip{static_cast<int>(c.clip->x), static_cast<int>(c.clip->y),
                                static_cast<int>(c.clip->w), static_cast<int>(c.clip->h)};
            SDL_RenderSetClipRect(sdl, &clip);
        }
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(sdl, Color::ToByte(c.color.r), Color::ToByte(c.color.g),
                               Color::ToByte(c.color.b), Color::ToByte(c.color.a));
        const SDL_FRect rect{c.rect.x, c.rect.y, c.rect.w, c.rect.h};
        SDL_RenderFillRectF(sdl, &rect);
        Bitmap want(W, H);
        SDL_RenderSetClipRect(sdl, nullptr);
        ASSERT_EQ(
            SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, want.Data(), want.Pitch()),
            0);
        SDL_DestroyTexture(sdlTexture);
        SDL_FreeSurface(source);
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);

        ASSERT_EQ(got.Width(), W);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                ASSERT_EQ(got.At(x, y), want.At(x, y)) << x << ", " << y;
        ours->EndFrame();
    }
}

// The same over every 32-bit layout a window surface may have, alpha stored or not.
TEST(SdlRendererTest, BlendingInPlaceMatchesSdlInEveryFourByteLayout) {
    constexpr int W = 37; // not a multiple of four pixels
    constexpr int H = 5;
    for (const Uint32 format :
         {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ABGR8888,
          SDL_PIXELFORMAT_BGRX8888, SDL_PIXELFORMAT_RGBA8888}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, format);
        SDL_Surface* sdls = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, format);
        ASSERT_TRUE(ours && sdls);
        for (int i = 0; i < W * H; ++i) {
            static_cast<Uint32*>(ours->pixels)[i] = 0x9E3779B9u * static_cast<Uint32>(i + 1);
        }
        std::memcpy(sdls->pixels, ours->pixels, std::size_t{W} * H * 4);
        const SDL_Color color{200, 30, 140, 77};
        ASSERT_TRUE(sdl::BlendFillSurface(*ours, {1, 1, W - 2, H - 2}, color));
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdls);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        const SDL_Rect area{1, 1, W - 2, H - 2};
        SDL_RenderFillRect(renderer, &area);
        SDL_RenderFlush(renderer);
        const Uint32 channels =
            ours->format->Rmask | ours->format->Gmask | ours->format->Bmask | ours->format->Amask;
        for (int i = 0; i < W * H; ++i) {
            const Uint32 got = static_cast<Uint32*>(ours->pixels)[i];
            const Uint32 want = static_cast<Uint32*>(sdls->pixels)[i];
            ASSERT_EQ(got & channels, want & channels) << "pixel " << i;
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(ours);
        SDL_FreeSurface(sdls);
    }
}

// Textures let go are reused for the next picture of their size: what is drawn is always the
// new picture, band by band as it is copied in, never the one the memory held before.
TEST(SdlRendererTest, AReusedTextureShowsOnlyItsNewPicture) {
    auto renderer = CreateOffscreenSdlRenderer({8, 4});
    ASSERT_TRUE(renderer);
    const auto frameOf = [&](const Texture& texture) {
        renderer->BeginFrame(Color::Black());
        TextureDraw draw;
        draw.texture = &texture;
        draw.dest = {0, 0, 8, 4};
        renderer->Draw(draw);
        Bitmap frame = renderer->ReadPixels();
        renderer->EndFrame();
        return frame;
    };
    const Color red{1, 0, 0, 1};
    const Color green{0, 1, 0, 1};
    const Color blue{0, 0, 1, 1};
    renderer->CreateTexture(Bitmap(8, 4, green)).reset(); // made at once, then let go
    {
        auto first = renderer->CreateTextureForRows({8, 4}, true);
        ASSERT_TRUE(first);
        renderer->UploadRows(*first, Bitmap(8, 4, red), 0, 4);
    }
    auto reused = renderer->CreateTextureForRows({8, 4}, true);
    ASSERT_TRUE(reused);
    const Bitmap picture(8, 4, blue);
    renderer->UploadRows(*reused, picture, 0, 4);
    const Bitmap shown = frameOf(*reused);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(shown.At(x, y), blue) << x << ", " << y;
    auto again = renderer->CreateTextureForRows({8, 4}, true);
    ASSERT_TRUE(again);
    renderer->UploadRows(*again, Bitmap(8, 4, green), 0, 2);
    renderer->UploadRows(*again, Bitmap(8, 4, red), 2, 2);
    const Bitmap banded = frameOf(*again);
    EXPECT_EQ(banded.At(3, 1), green);
    EXPECT_EQ(banded.At(3, 2), red);
}

TEST(SdlRendererTest, TexturesMayOutliveTheirRenderer) {
    auto renderer = CreateOffscreenSdlRenderer({8, 8});
    ASSERT_TRUE(renderer);
    auto texture = renderer->CreateTexture(Bitmap(2, 2, Color::White()));
    ASSERT_TRUE(texture);
    renderer.reset(); // SDL has freed the texture with its renderer...
    texture.reset();  // ...so letting go of it later must not free it again
}

TEST(SdlRendererTest, ScreenshotRoundTripsThroughPng) {
    auto renderer = CreateOffscreenSdlRenderer({16, 8});
    auto codec = CreateSdlImageCodec();
    ASSERT_TRUE(renderer);
    renderer->BeginFrame(*Color::FromHex("#2A2140"));
    const Bitmap frame = renderer->ReadPixels();
    const auto path = testenv::TempPath("doorsworth-render-test") / "a.png";
    std::filesystem::remove(path);
    ASSERT_TRUE(codec->SavePng(frame, path));
    const auto back = codec->Decode(ReadFile(path), PictureFormat::Png, {});
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Width(), 16);
    ExpectNear(back->At(3, 3), *Color::FromHex("#2A2140"));
    // Cut short anywhere, the file is refused rather than read past its bytes.
    for (const std::size_t cut : {std::size_t{1}, std::size_t{20}}) {
        auto bytes = ReadFile(path);
        bytes.resize(bytes.size() - cut);
        EXPECT_FALSE(codec->Decode(bytes, PictureFormat::Png, {})) << cut;
    }
    std::filesystem::remove_all(path.parent_path());
}

} // namespace engine
