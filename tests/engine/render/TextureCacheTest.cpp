#include "engine/render/TextureCache.h"
#include "engine/render/HeadlessImageCodec.h"
#include "engine/render/HeadlessRenderer.h"

#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace engine {

namespace {

std::shared_ptr<Sprite> SvgSprite(int w, int h) {
    const std::string text = "<svg width=\"" + std::to_string(w) + "\" height=\"" +
                             std::to_string(h) + "\"><rect width=\"1\" height=\"1\"/></svg>";
    return Sprite::FromBytes("test.svg", PictureFormat::Svg,
                             std::vector<std::uint8_t>(text.begin(), text.end()));
}

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so TearDown must put the old one back before the fixture
        // is destroyed.
        previousSink_ =
            Log::SetSink([this](LogChannel, std::string_view line) { lines_.emplace_back(line); });
        Log::SetEchoToStderr(false);
    }
    void TearDown() override {
        Log::SetSink(previousSink_);
        Log::SetEchoToStderr(true);
    }

    HeadlessRenderer renderer_;
    HeadlessImageCodec codec_;
    // Declared after the renderer and codec it is built on, so they exist before it and outlive
    // it.
    TextureCache cache_{renderer_, codec_};
    std::vector<std::string> lines_;
    Log::Sink previousSink_;
};

} // namespace

TEST_F(TextureCacheTest, SvgIsRasterisedAgainOnlyWhenTheDrawnSizeChangesNotably) {
    auto sprite = SvgSprite(200, 100);
    auto first = cache_.Get(*sprite, {400, 200});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Width(), 400);
    // 420 against 400 is a change of 5 percent, small enough to reuse the texture; 800 is double
    // and gets its own.
    EXPECT_EQ(cache_.Get(*sprite, {420, 210}), first); // an animation's small squash
    EXPECT_EQ(cache_.Rasterisations(), 1);

    auto bigger = cache_.Get(*sprite, {800, 400}); // the window was enlarged
    ASSERT_TRUE(bigger);
    EXPECT_EQ(bigger->Width(), 800);
    EXPECT_EQ(cache_.Get(*sprite, {400, 200}), first); // both sizes stay cached
    EXPECT_EQ(cache_.Rasterisations(), 2);
}

// A door swinging open draws its picture narrower every frame: the wider texture stands in at
// once, scaled down, and the narrower one is made in the background (whatever is prepared
// meanwhile) and drawn from then on.
TEST_F(TextureCacheTest, DrawnNotablySmallerTheLargerTextureStandsInUntilItsOwnIsMade) {
    auto door = SvgSprite(320, 540);
    const auto wide = cache_.Get(*door, {320, 540});
    ASSERT_TRUE(wide);
    EXPECT_EQ(cache_.Get(*door, {200, 540}), wide) << "no rasterising in this frame";
    EXPECT_EQ(cache_.Rasterisations(), 1);
    cache_.Prepare({{SvgSprite(64, 64), {64, 64}, Color::White()}}); // the next room's
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    std::shared_ptr<Texture> narrow = wide;
    while (narrow == wide && std::chrono::steady_clock::now() < giveUp) {
        cache_.EndFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        narrow = cache_.Get(*door, {200, 540});
    }
    ASSERT_TRUE(narrow);
    EXPECT_EQ(narrow->Width(), 200);
    EXPECT_EQ(cache_.Get(*door, {320, 540}), wide);
}

TEST_F(TextureCacheTest, PngHasOneTextureAtItsOwnSize) {
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                     'I',  'H', 'D', 'R', 0,    0,    0,    32,   0, 0, 0, 16};
    auto sprite = Sprite::FromBytes("p.png", PictureFormat::Png, png);
    ASSERT_TRUE(sprite);
    auto a = cache_.Get(*sprite, {10, 10});
    auto b = cache_.Get(*sprite, {1000, 500});
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->Width(), 32);
}

TEST_F(TextureCacheTest, DegenerateAndHugeSizes) {
    auto sprite = SvgSprite(100, 100);
    EXPECT_FALSE(cache_.Get(*sprite, {0, 10}));
    EXPECT_FALSE(cache_.Get(*sprite, {-5, -5}));
    auto huge = cache_.Get(*sprite, {16000, 2000});
    ASSERT_TRUE(huge);
    // The 8 to 1 shape is kept when the longer side is cut down, so the height is an eighth of
    // MAX_SIDE.
    EXPECT_EQ(huge->Width(), TextureCache::MAX_SIDE);
    EXPECT_EQ(huge->Height(), TextureCache::MAX_SIDE / 8);
}

TEST_F(TextureCacheTest, BrokenPictureIsLoggedOnceAndSkipped) {
    auto sprite = SvgSprite(10, 10);
    ASSERT_TRUE(sprite);
    // A renderer that refuses the texture is the same fault as a picture that does not decode.
    class Refusing : public HeadlessRenderer {
    public:
        std::shared_ptr<Texture> CreateTexture(const Bitmap&) override { return nullptr; }
    } refusing;
    TextureCache cache(refusing, codec_);
    // The first call counts one rasterisation, logs a line and leaves the sprite marked broken;
    // the second gives null again with no new attempt or line.
    EXPECT_FALSE(cache.Get(*sprite, {10, 10}));
    EXPECT_FALSE(cache.Get(*sprite, {10, 10}));
    EXPECT_TRUE(sprite->Broken());
    EXPECT_EQ(cache.Rasterisations(), 1);
    EXPECT_EQ(lines_.size(), 1u);
}

TEST_F(TextureCacheTest, UnusedTexturesAreDroppedAfterAWhile) {
    auto kept = SvgSprite(10, 10);
    auto dropped = SvgSprite(10, 10);
    cache_.Get(*kept, {10, 10});
    cache_.Get(*dropped, {10, 10});
    // The loop runs one frame more than FRAMES_KEPT_UNUSED. The sprite asked for in every frame
    // stays, and two rasterisations in total show it was not made again.
    for (int i = 0; i <= TextureCache::FRAMES_KEPT_UNUSED; ++i) {
        cache_.Get(*kept, {10, 10});
        cache_.EndFrame();
    }
    EXPECT_EQ(cache_.TexturesKept(), 1u);
    EXPECT_EQ(cache_.Rasterisations(), 2);
}

// Over the unused budget the largest go first (the oldest among equals): a layer no longer
// drawn goes before the small pictures that come back, however long ago those were drawn.
TEST_F(TextureCacheTest, UnusedTexturesBeyondTheBudgetGoLargestFirst) {
    constexpr std::size_t MIB = std::size_t{1} << 20;
    std::vector<std::shared_ptr<Sprite>> small;
    std::vector<std::shared_ptr<Sprite>> large;
    const auto drawOneFrame = [this](const Sprite& sprite, PixelSize size) {
        cache_.Get(sprite, size);
        cache_.EndFrame();
    };
    for (int i = 0; i < 4; ++i) { // 1 MiB each, drawn first
        small.push_back(SvgSprite(512, 512));
        drawOneFrame(*small.back(), {512, 512});
    }
    const int largeCount =
        static_cast<int>((TextureCache::UNUSED_BYTES_BUDGET - 4 * MIB) / (4 * MIB)) + 1;
    for (int i = 0; i < largeCount; ++i) { // 4 MiB each: together with the small ones one too many
        large.push_back(SvgSprite(1024, 1024));
        drawOneFrame(*large.back(), {1024, 1024});
    }
    cache_.EndFrame(); // nothing drawn: all of them unused
    EXPECT_LE(cache_.BytesKept(), TextureCache::UNUSED_BYTES_BUDGET);

    const int before = cache_.Rasterisations();
    for (const auto& sprite : small)
        cache_.Get(*sprite, {512, 512});
    for (std::size_t i = 1; i < large.size(); ++i)
        cache_.Get(*large[i], {1024, 1024});
    EXPECT_EQ(cache_.Rasterisations(), before);
    cache_.Get(*large.front(), {1024, 1024});
    EXPECT_EQ(cache_.Rasterisations(), before + 1);
}

namespace {

// Ends frames until everything prepared is uploaded (the thread may be slow on a busy machine:
// up to a minute).
void EndFramesUntilPrepared(TextureCache& cache) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!cache.PreparedAll() && std::chrono::steady_clock::now() < giveUp) {
        cache.EndFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(cache.PreparedAll());
}

} // namespace

// Three pictures of 16 MiB prepared in a colour: more than the unused budget, kept all the
// same, uploaded one a frame, and then drawn with the colour in them and no rasterising more.
// Once no longer asked for, they go like any unused texture.
TEST_F(TextureCacheTest, PreparedPicturesAreKeptWhateverTheBudgetUntilAskedNoMore) {
    const Color plum{0.43f, 0.29f, 0.49f, 1.0f};
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::vector<TextureCache::Request> requests;
    for (int i = 0; i < 3; ++i) {
        sprites.push_back(SvgSprite(2048, 2048));
        requests.push_back({sprites.back(), {2048, 2048}, plum});
    }
    requests.push_back(requests.front()); // asked twice, made once
    cache_.Prepare(requests);
    EndFramesUntilPrepared(cache_);
    EXPECT_EQ(cache_.Rasterisations(), 3);
    EXPECT_EQ(cache_.BytesKept(), 3 * (std::size_t{16} << 20));

    for (const auto& sprite : sprites) {
        bool tinted = false;
        EXPECT_TRUE(cache_.Get(*sprite, {2048, 2048}, plum, tinted));
        EXPECT_TRUE(tinted);
        tinted = true;
        EXPECT_TRUE(cache_.Get(*sprite, {2048, 2048}, Color::White(), tinted)); // another use
        EXPECT_FALSE(tinted);
    }
    EXPECT_EQ(cache_.Rasterisations(), 6);

    cache_.Prepare({});
    cache_.EndFrame();
    cache_.EndFrame();
    EXPECT_LE(cache_.BytesKept(), TextureCache::UNUSED_BYTES_BUDGET);
}

// Drawn before the thread is done with it, a prepared picture is waited for or made on the
// spot, once: nothing is rasterised twice.
TEST_F(TextureCacheTest, APictureDrawnBeforeItIsReadyIsMadeOnce) {
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::vector<TextureCache::Request> requests;
    for (int i = 0; i < 4; ++i) {
        sprites.push_back(SvgSprite(1024, 512));
        requests.push_back({sprites.back(), {1024, 512}, {0.5f, 0.5f, 1.0f, 1.0f}});
    }
    cache_.Prepare(requests);
    for (const auto& sprite : sprites) {
        bool tinted = false;
        EXPECT_TRUE(cache_.Get(*sprite, {1024, 512}, {0.5f, 0.5f, 1.0f, 1.0f}, tinted));
        EXPECT_TRUE(tinted);
    }
    EndFramesUntilPrepared(cache_);
    EXPECT_EQ(cache_.Rasterisations(), 4);
    EXPECT_EQ(cache_.TexturesKept(), 4u);
}

// A prepared full-screen picture goes into its texture a band a frame, not in one long frame;
// drawn when it is half in, the rest is copied at once and nothing is rasterised again.
TEST_F(TextureCacheTest, APreparedPictureIsCopiedInABandAFrameAndAtOnceWhenDrawn) {
    const auto wall = SvgSprite(1920, 1080);
    cache_.Prepare({{wall, {1920, 1080}, Color::White()}});
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (renderer_.RowsUploaded() == 0 && std::chrono::steady_clock::now() < giveUp) {
        cache_.EndFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const long long band =
        static_cast<long long>(TextureCache::UPLOAD_BYTES_PER_FRAME / (std::size_t{1920} * 4));
    ASSERT_EQ(renderer_.RowsUploaded(), band);
    cache_.EndFrame();
    EXPECT_EQ(renderer_.RowsUploaded(), 2 * band);
    EXPECT_FALSE(cache_.PreparedAll());
    EXPECT_EQ(cache_.TexturesKept(), 0u) << "not drawn before it is all in";

    const auto texture = cache_.Get(*wall, {1920, 1080});
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 1920);
    EXPECT_EQ(renderer_.RowsUploaded(), 1080);
    EXPECT_EQ(cache_.Rasterisations(), 1);
    EXPECT_TRUE(cache_.PreparedAll());
}

TEST(SpriteTest, LoadRejectsMissingAndForeignFiles) {
    Log::SetEchoToStderr(false);
    EXPECT_FALSE(Sprite::Load(DOORSWORTH_TEST_DATA_DIR "/media/nothing-here.svg"));
    EXPECT_FALSE(Sprite::Load(DOORSWORTH_TEST_DATA_DIR "/media/plank.jpg"));
    Log::SetEchoToStderr(true);
    auto sprite = Sprite::Load(DOORSWORTH_TEST_DATA_DIR "/media/plank.svg");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->NaturalSize(), (PixelSize{200, 100}));
    // 200 px give 2 world units, so this sprite has 100 px to the unit.
    EXPECT_FLOAT_EQ(sprite->WorldWidth(), 2.0f);
}

} // namespace engine
