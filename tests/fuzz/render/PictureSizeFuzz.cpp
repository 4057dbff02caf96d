#include "engine/platform/Log.h"
#include "engine/render/HeadlessImageCodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

// Picture headers come from asset files: the size reader must refuse what it cannot read, and
// whatever it accepts must be a size the texture cache can allocate.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetEchoToStderr(false);
        return true;
    }();
    (void)quiet;
    engine::HeadlessImageCodec codec;
    const std::span<const std::uint8_t> bytes(data, size);
    for (const auto format : {engine::PictureFormat::Svg, engine::PictureFormat::Png}) {
        const auto natural = codec.NaturalSize(bytes, format);
        if (!natural)
            continue;
        if (natural->w <= 0 || natural->h <= 0 || natural->w > 1'000'000 || natural->h > 1'000'000)
            std::abort();
        const auto image = codec.Decode(bytes, format, {16, 16});
        if (!image)
            std::abort();
    }
    return 0;
}
