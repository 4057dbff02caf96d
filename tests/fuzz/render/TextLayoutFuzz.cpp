#include "engine/platform/Log.h"
#include "engine/render/HeadlessFontBackend.h"
#include "engine/render/TextLayout.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// Texts come from translations and from players' names. The first four bytes choose the style
// (size, wrap width, alignment, spacing), the rest is the text: any bytes, valid UTF-8 or not.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetEchoToStderr(false);
        return true;
    }();
    (void)quiet;
    if (size < 4)
        return 0;
    engine::TextStyle style;
    style.fonts = {"Latin", "NotoSansCJK"};
    style.pixelSize = 1 + data[0] % 96;
    style.maxWidth = static_cast<float>(data[1]) * 8.0f - 64.0f; // some never wrap
    style.align = static_cast<engine::TextAlign>(data[2] % 3);
    style.lineSpacing = 0.5f + static_cast<float>(data[3] % 8) * 0.25f;
    const std::string_view text(reinterpret_cast<const char*>(data + 4), size - 4);

    engine::HeadlessFontBackend fonts;
    const engine::TextLayout layout = engine::TextLayout::Build(text, style, fonts);
    if (layout.Width() < 0 || layout.Height() < 0)
        std::abort();
    for (const engine::TextLine& line : layout.Lines())
        for (const engine::TextRun& run : line.runs)
            if (run.font < 0 || run.font >= static_cast<int>(style.fonts.size()))
                std::abort();
    const engine::Bitmap image = layout.Rasterise(style, fonts);
    if (image.Width() > engine::TextLayout::MAX_SIDE ||
        image.Height() > engine::TextLayout::MAX_SIDE)
        std::abort();

    // Decoding never fails, and what it gives encodes and decodes to itself.
    const std::u32string decoded = engine::DecodeUtf8(text);
    if (engine::DecodeUtf8(engine::EncodeUtf8(decoded)) != decoded)
        std::abort();
    return 0;
}
