/*
 * Makes sprites out of picture files or bytes in memory, keeping the encoded bytes and the natural
 * size rather than pixels. Load picks the format from the extension, reads the file and hands over
 * to FromBytes, which checks the size; both log a warning and return null on failure.
 */
#include "engine/render/Sprite.h"

#include "engine/platform/Log.h"
#include "render/FlatPicture.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

// Atomic, so sprites made on different threads still get different ids. Counting starts at 1, so 0
// is not given out.
std::atomic<std::uint64_t> g_nextId{1};

} // namespace

std::shared_ptr<Sprite> Sprite::Load(const std::filesystem::path& file, std::string name) {
    std::string ext = file.extension().string();
    // Lets "Wall.PNG" pass as .png. The unsigned char matters: tolower is undefined for negative
    // values.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    PictureFormat format;
    if (ext == ".svg") {
        format = PictureFormat::Svg;
    } else if (ext == ".png") {
        format = PictureFormat::Png;
    } else {
        Log::Warning("sprite: not an .svg or .png file: " + file.string());
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Warning("sprite: cannot open " + file.string());
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    return FromBytes(name.empty() ? file.string() : std::move(name), format, std::move(bytes));
}

std::shared_ptr<Sprite> Sprite::FromBytes(std::string name, PictureFormat format,
                                          std::vector<std::uint8_t> bytes) {
    // Uses the current codec, so one must be installed before sprites are made.
    const auto size = ImageCodec::Current().NaturalSize(bytes, format);
    if (!size || size->w <= 0 || size->h <= 0) {
        Log::Warning("sprite: cannot read the size of " + name);
        return nullptr;
    }
    // A side of exactly MAX_SIDE is still accepted.
    if (size->w > ImageCodec::MAX_SIDE || size->h > ImageCodec::MAX_SIDE) {
        Log::Warning("sprite: " + name + " is " + std::to_string(size->w) + " x " +
                     std::to_string(size->h) + " px, more than " +
                     std::to_string(ImageCodec::MAX_SIDE) + " a side; refused");
        return nullptr;
    }
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->name_ = std::move(name);
    sprite->format_ = format;
    sprite->bytes_ = std::move(bytes);
    sprite->naturalSize_ = *size;
    // Only an SVG is examined for a single flat colour.
    if (format == PictureFormat::Svg)
        sprite->flatColor_ = FlatColorOfSvg(sprite->bytes_);
    sprite->id_ = g_nextId++;
    return sprite;
}

void Sprite::SetPivot(float x, float y) {
    pivotX_ = x;
    pivotY_ = y;
}

} // namespace engine
