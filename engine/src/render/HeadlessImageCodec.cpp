/*
 * Reads picture sizes from the raw bytes without decoding pixels: a PNG's from its header, an
 * SVG's from its width and height attributes or else its viewBox. Decode uses NaturalSize as its
 * test of the picture and returns a plain white bitmap. SavePng writes nothing and returns false.
 */
#include "engine/render/HeadlessImageCodec.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

namespace engine {

namespace {

// The number at the start of an attribute value ("120", "120px", "120.5"); none for percents.
std::optional<float> NumberAttribute(std::string_view tag, std::string_view name) {
    // Each hit must be a whole attribute name followed by '=' and a quoted value; otherwise the
    // search goes on behind it. That way the "width" inside "stroke-width" is passed over.
    std::size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string_view::npos) {
        const bool wordStart = pos == 0 || tag[pos - 1] == ' ' || tag[pos - 1] == '\n' ||
                               tag[pos - 1] == '\t' || tag[pos - 1] == '\r';
        std::size_t p = pos + name.size();
        // Moving on before the checks matters: each continue below would otherwise find the same
        // hit again and loop forever.
        pos = p;
        if (!wordStart)
            continue;
        while (p < tag.size() && tag[p] == ' ')
            ++p;
        if (p >= tag.size() || tag[p] != '=')
            continue;
        ++p;
        while (p < tag.size() && tag[p] == ' ')
            ++p;
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\''))
            continue;
        const char quote = tag[p++];
        const std::size_t end = tag.find(quote, p);
        if (end == std::string_view::npos)
            return std::nullopt;
        const std::string value(tag.substr(p, end - p));
        if (value.find('%') != std::string::npos)
            return std::nullopt;
        try {
            // Reads the leading number and ignores a unit after it; throws when the text starts
            // with no number or the number is out of range.
            return std::stof(value);
        } catch (...) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Takes the size from the first "<svg" tag, rounded up to whole pixels: 24.5 x 10 gives 25 x 10.
// If width or height is missing or unusable, both values come from the viewBox, even when the
// other attribute was fine.
std::optional<PixelSize> SvgSize(std::string_view text) {
    const std::size_t open = text.find("<svg");
    if (open == std::string_view::npos)
        return std::nullopt;
    const std::size_t close = text.find('>', open);
    if (close == std::string_view::npos)
        return std::nullopt;
    const std::string_view tag = text.substr(open, close - open);
    auto w = NumberAttribute(tag, "width");
    auto h = NumberAttribute(tag, "height");
    if (!w || !h) {
        // viewBox="minx miny w h"
        const std::size_t vb = tag.find("viewBox");
        if (vb == std::string_view::npos)
            return std::nullopt;
        const std::size_t q = tag.find_first_of("\"'", vb);
        if (q == std::string_view::npos)
            return std::nullopt;
        float v[4] = {};
        std::string rest(tag.substr(q + 1));
        // Commas may separate the viewBox numbers, but the sscanf format skips only white space
        // between them.
        for (char& c : rest)
            if (c == ',')
                c = ' ';
        if (std::sscanf(rest.c_str(), "%f %f %f %f", &v[0], &v[1], &v[2], &v[3]) != 4)
            return std::nullopt;
        w = v[2];
        h = v[3];
    }
    // Written as !(x > 0) so that NaN fails too. The upper bound keeps the casts to int in range.
    if (!(*w > 0.0f) || !(*h > 0.0f) || *w > 1e6f || *h > 1e6f)
        return std::nullopt;
    return PixelSize{static_cast<int>(std::ceil(*w)), static_cast<int>(std::ceil(*h))};
}

std::optional<PixelSize> PngSize(std::span<const std::uint8_t> b) {
    static constexpr std::uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The signature takes 8 bytes, and the length and type of the IHDR chunk 8 more. Width then
    // lies at 16 and height at 20, so both need 24 bytes.
    if (b.size() < 24 || !std::equal(SIGNATURE, SIGNATURE + 8, b.begin()))
        return std::nullopt;
    auto be32 = [&](std::size_t at) {
        // Most significant byte first: 00 00 01 2C gives 300.
        return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
               (std::uint32_t{b[at + 2]} << 8) | std::uint32_t{b[at + 3]};
    };
    const std::uint32_t w = be32(16);
    const std::uint32_t h = be32(20);
    // The shift binds tighter than the comparison, so each side may be at most 65536.
    if (w == 0 || h == 0 || w > 1u << 16 || h > 1u << 16)
        return std::nullopt;
    return PixelSize{static_cast<int>(w), static_cast<int>(h)};
}

} // namespace

std::optional<PixelSize> HeadlessImageCodec::NaturalSize(std::span<const std::uint8_t> bytes,
                                                         PictureFormat format) {
    if (format == PictureFormat::Png)
        return PngSize(bytes);
    return SvgSize(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<Bitmap> HeadlessImageCodec::Decode(std::span<const std::uint8_t> bytes,
                                                 PictureFormat format, PixelSize size) {
    const auto natural = NaturalSize(bytes, format);
    if (!natural) {
        Log::Warning("image: the picture does not decode");
        return std::nullopt;
    }
    // A PNG comes out in its own size whatever was asked for; an SVG takes the requested size.
    const PixelSize out = format == PictureFormat::Png ? *natural : size;
    if (out.w <= 0 || out.h <= 0)
        return std::nullopt;
    if (out.w > MAX_SIDE || out.h > MAX_SIDE) {
        Log::Warning("image: " + std::to_string(out.w) + " x " + std::to_string(out.h) +
                     " px is too large to decode");
        return std::nullopt;
    }
    return Bitmap(out.w, out.h, Color::White());
}

bool HeadlessImageCodec::SavePng(const Bitmap&, const std::filesystem::path& path) {
    Log::Warning("image: no PNG encoder without SDL; not saved: " + path.string());
    return false;
}

} // namespace engine
