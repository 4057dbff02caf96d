#pragma once

#include "engine/render/Renderer.h"

#include <string>
#include <vector>

namespace engine {

// A renderer without a window: keeps the draw calls of the current frame so that tests can read
// what would have been drawn, in order. Textures keep only their size and a label.
class HeadlessRenderer : public Renderer {
public:
    struct Call {
        enum class Kind { Texture, Fill } kind = Kind::Texture;
        TextureDraw draw; // kind Texture
        RectF rect;       // kind Fill
        Color color;      // kind Fill
        std::optional<RectF> clip;
    };

    explicit HeadlessRenderer(PixelSize output = {1920, 1080});

    PixelSize OutputSize() const override { return output_; }
    void SetOutputSize(PixelSize output) { output_ = output; }

    std::shared_ptr<Texture> CreateTexture(const Bitmap& image) override;
    std::shared_ptr<Texture> CreateTextureForRows(PixelSize size, bool opaque) override;
    void UploadRows(Texture& texture, const Bitmap& image, int firstRow, int rowCount) override;
    void BeginFrame(Color clearColor) override;
    void Draw(const TextureDraw& draw) override;
    void FillRect(const RectF& rect, Color color) override;
    void SetClip(std::optional<RectF> clip) override;
    void EndFrame() override;
    // The clear colour with the filled rectangles painted on it; textures are not sampled.
    Bitmap ReadPixels() override;

    // The calls of the frame being drawn, or of the last finished one once EndFrame ran.
    const std::vector<Call>& Calls() const { return calls_; }
    int TexturesCreated() const { return texturesCreated_; }
    // Rows copied into textures made for rows.
    long long RowsUploaded() const { return rowsUploaded_; }
    int FramesDrawn() const { return framesDrawn_; }

private:
    PixelSize output_;
    Color clearColor_ = Color::Black();
    std::optional<RectF> clip_;
    std::vector<Call> calls_;
    int texturesCreated_ = 0;
    long long rowsUploaded_ = 0;
    int framesDrawn_ = 0;
};

} // namespace engine
