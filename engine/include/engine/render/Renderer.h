#pragma once

#include "engine/core/Color.h"
#include "engine/render/Bitmap.h"
#include "engine/render/PixelSize.h"
#include "engine/render/RectF.h"
#include "engine/render/Texture.h"

#include <memory>
#include <optional>

namespace engine {

// One textured quad: the part `source` of the texture (all of it when none) drawn into `dest`
// (output pixels), multiplied by `tint`, rotated by `angleDegrees` clockwise about the point
// (pivotX, pivotY) of `dest` (fractions from its top-left corner), mirrored as asked.
struct TextureDraw {
    const Texture* texture = nullptr;
    std::optional<RectF> source;
    RectF dest;
    Color tint = Color::White();
    float angleDegrees = 0.0f;
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    bool flipX = false;
    bool flipY = false;
};

// What the engine draws with. The SDL backend draws through an SDL_Renderer; the headless one
// records the calls for tests. Everything is in output pixels: on a high-DPI screen the output is
// larger than the window, and all layout follows OutputSize(), never the window size.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual PixelSize OutputSize() const = 0;

    // None when the picture is empty or the backend refuses it (logged by the backend).
    virtual std::shared_ptr<Texture> CreateTexture(const Bitmap& image) = 0;
    // A texture whose pixels are copied in later, a band of rows at a time (UploadRows), so that
    // a large picture need not be copied in one frame; `opaque` tells that every pixel will be.
    // Drawing it before every row is in shows whatever the backend had there. None when the
    // backend cannot: then CreateTexture does it at once.
    virtual std::shared_ptr<Texture> CreateTextureForRows(PixelSize /*size*/, bool /*opaque*/) {
        return nullptr;
    }
    // Copies rows [firstRow, firstRow + rowCount) of `image`, the texture's own size, into a
    // texture made by CreateTextureForRows.
    virtual void UploadRows(Texture& /*texture*/, const Bitmap& /*image*/, int /*firstRow*/,
                            int /*rowCount*/) {}

    virtual void BeginFrame(Color clearColor) = 0;
    virtual void Draw(const TextureDraw& draw) = 0;
    virtual void FillRect(const RectF& rect, Color color) = 0;
    // Limits drawing to a rectangle (scroll views); none lifts the limit.
    virtual void SetClip(std::optional<RectF> clip) = 0;
    virtual void EndFrame() = 0;

    // What has been drawn of the current frame, as an image (screenshots): call it before
    // EndFrame, since presenting leaves the back buffer undefined. Empty when the backend cannot.
    virtual Bitmap ReadPixels() = 0;
};

} // namespace engine
