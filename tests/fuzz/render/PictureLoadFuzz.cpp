#include "engine/platform/Log.h"
#include "engine/render/HeadlessImageCodec.h"
#include "engine/render/Sprite.h"
#include "engine/sdl/SdlRenderBackend.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

// Picture files as the game loads and draws them: the first byte picks SVG or PNG and the size
// an SVG is drawn at, the rest is the file. A sprite is made through the SDL codec (SDL_image,
// nanosvg), so its size check is the one the game runs; what it accepts is between 1 and the
// side limit, and it decodes to exactly the size asked (an SVG) or its own size (a PNG), or is
// refused.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::unique_ptr<engine::ImageCodec> codec = [] {
        engine::Log::SetEchoToStderr(false);
        auto sdl = engine::CreateSdlImageCodec();
        engine::ImageCodec::SetCurrent(sdl.get());
        return sdl;
    }();
    if (size < 1)
        return 0;
    const bool svg = (data[0] & 1) != 0;
    const int side = 1 + (data[0] >> 1) % 64;
    const auto format = svg ? engine::PictureFormat::Svg : engine::PictureFormat::Png;
    std::vector<std::uint8_t> bytes(data + 1, data + size);

    const auto sprite = engine::Sprite::FromBytes("fuzz", format, bytes);
    if (!sprite)
        return 0;
    const engine::PixelSize natural = sprite->NaturalSize();
    constexpr int limit = engine::HeadlessImageCodec::MAX_SIDE;
    if (natural.w < 1 || natural.h < 1 || natural.w > limit || natural.h > limit)
        std::abort();
    // A PNG is decoded whole; keep the fuzzer's memory to small ones.
    if (!svg && static_cast<long>(natural.w) * natural.h > 1L << 20)
        return 0;
    const engine::PixelSize want = svg ? engine::PixelSize{side, side + 1} : natural;
    const auto image = codec->Decode(sprite->Bytes(), format, want);
    if (image && (image->Width() != want.w || image->Height() != want.h))
        std::abort();
    return 0;
}
