#pragma once

#include "engine/core/Color.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/PixelSize.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The world's scale: a picture authored for the 1920 x 1080 frame covers 100 of its pixels per
// world unit, so a camera of size 5.4 (half of 10.8 units) shows it pixel for pixel at 1080 p.
inline constexpr float PIXELS_PER_UNIT = 100.0f;

// A picture asset: the file's bytes, its authored size and its pivot. It holds no texture; the
// texture cache rasterises it at the size it is drawn (SVG) or once (PNG). Shared by every
// renderer that shows it (shared_ptr, owned by the resource cache and by those renderers).
class Sprite : public std::enable_shared_from_this<Sprite> {
public:
    // Reads an ".svg" or ".png" file. None, logged, when the file is missing, has another
    // extension or its size cannot be read.
    // `name` (a resource path) names it in log lines; the file's path when empty.
    static std::shared_ptr<Sprite> Load(const std::filesystem::path& file, std::string name = {});
    static std::shared_ptr<Sprite> FromBytes(std::string name, PictureFormat format,
                                             std::vector<std::uint8_t> bytes);

    const std::string& Name() const { return name_; }
    PictureFormat Format() const { return format_; }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    // Authored size in pixels of the 1920 x 1080 frame.
    PixelSize NaturalSize() const { return naturalSize_; }
    // Size in world units at scale 1.
    float WorldWidth() const { return static_cast<float>(naturalSize_.w) / PIXELS_PER_UNIT; }
    float WorldHeight() const { return static_cast<float>(naturalSize_.h) / PIXELS_PER_UNIT; }

    // The point the transform's position sits on, as a fraction of the size from the top left.
    float PivotX() const { return pivotX_; }
    float PivotY() const { return pivotY_; }
    void SetPivot(float x, float y);

    // The one colour of a picture that is nothing but a filled rectangle over all of it (an
    // SVG shade): drawn as a filled rectangle, never as a texture. None for any other picture.
    const std::optional<Color>& FlatColor() const { return flatColor_; }

    // Unique for the process; keys the texture cache.
    std::uint64_t Id() const { return id_; }

    // Set by the texture cache after a failed decode, so a bad file is logged once.
    bool Broken() const { return broken_; }
    void MarkBroken() const { broken_ = true; }

private:
    Sprite() = default;

    std::string name_;
    PictureFormat format_ = PictureFormat::Png;
    std::vector<std::uint8_t> bytes_;
    PixelSize naturalSize_;
    std::optional<Color> flatColor_;
    float pivotX_ = 0.5f;
    float pivotY_ = 0.5f;
    std::uint64_t id_ = 0;
    mutable bool broken_ = false;
};

} // namespace engine
