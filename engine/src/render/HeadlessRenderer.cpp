/*
 * Stands in for a real renderer without a screen or graphics device: it records what a frame was
 * asked to draw and counts textures, uploaded rows and frames. BeginFrame starts a new record,
 * Draw and FillRect add to it, and ReadPixels paints the recorded fills into a Bitmap.
 */
#include "engine/render/HeadlessRenderer.h"

#include <cmath>

namespace engine {

namespace {

// Remembers a size and no pixels, which is why ReadPixels has nothing to paint for a texture draw.
class HeadlessTexture : public Texture {
public:
    HeadlessTexture(int w, int h) : w_(w), h_(h) {}
    int Width() const override { return w_; }
    int Height() const override { return h_; }

private:
    int w_;
    int h_;
};

} // namespace

HeadlessRenderer::HeadlessRenderer(PixelSize output) : output_(output) {}

std::shared_ptr<Texture> HeadlessRenderer::CreateTexture(const Bitmap& image) {
    if (image.Empty())
        return nullptr;
    ++texturesCreated_;
    return std::make_shared<HeadlessTexture>(image.Width(), image.Height());
}

std::shared_ptr<Texture> HeadlessRenderer::CreateTextureForRows(PixelSize size, bool /*opaque*/) {
    if (size.w <= 0 || size.h <= 0)
        return nullptr;
    ++texturesCreated_;
    return std::make_shared<HeadlessTexture>(size.w, size.h);
}

void HeadlessRenderer::UploadRows(Texture& /*texture*/, const Bitmap& /*image*/, int /*firstRow*/,
                                  int rowCount) {
    rowsUploaded_ += rowCount;
}

void HeadlessRenderer::BeginFrame(Color clearColor) {
    clearColor_ = clearColor;
    // Clip and calls last for one frame, while the counters run on across frames.
    clip_.reset();
    calls_.clear();
}

void HeadlessRenderer::Draw(const TextureDraw& draw) {
    Call call;
    call.kind = Call::Kind::Texture;
    call.draw = draw;
    // Each call keeps the clip in force when it was made; a later SetClip does not alter it.
    call.clip = clip_;
    calls_.push_back(call);
}

void HeadlessRenderer::FillRect(const RectF& rect, Color color) {
    Call call;
    call.kind = Call::Kind::Fill;
    call.rect = rect;
    call.color = color;
    call.clip = clip_;
    calls_.push_back(call);
}

void HeadlessRenderer::SetClip(std::optional<RectF> clip) {
    clip_ = clip;
}

void HeadlessRenderer::EndFrame() {
    ++framesDrawn_;
}

Bitmap HeadlessRenderer::ReadPixels() {
    // The background is made opaque whatever alpha the clear colour has.
    Bitmap image(output_.w, output_.h, {clearColor_.r, clearColor_.g, clearColor_.b, 1.0f});
    for (const Call& call : calls_) {
        if (call.kind != Call::Kind::Fill)
            continue;
        Bitmap patch(static_cast<int>(std::lround(call.rect.w)),
                     static_cast<int>(std::lround(call.rect.h)), call.color);
        // Fills are blended in the order they were recorded, so later ones cover earlier ones.
        image.Blit(patch, static_cast<int>(std::lround(call.rect.x)),
                   static_cast<int>(std::lround(call.rect.y)));
    }
    return image;
}

} // namespace engine
