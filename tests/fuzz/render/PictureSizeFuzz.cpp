#include "engine/platform/Log.h"
#include "engine/render/HeadlessImageCodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

// Picture headers come from asset files: the size reader must refuse what it cannot read, and
// whatever it accepts must be a sane size that decodes, or is refused past the side limit.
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
        // A PNG decodes at its own size, refused only past the side limit.
        const auto image = codec.Decode(bytes, format, {16, 16});
        const bool fits = natural->w <= engine::HeadlessImageCodec::MAX_SIDE &&
                          natural->h <= engine::HeadlessImageCodec::MAX_SIDE;
        if (format == engine::PictureFormat::Png && fits != static_cast<bool>(image))
            std::abort();
        if (format == engine::PictureFormat::Svg && !image)
            std::abort();
        if (image && format == engine::PictureFormat::Png &&
            (image->Width() != natural->w || image->Height() != natural->h))
            std::abort();
    }
    return 0;
}
