/*
 * Forwards each renderer call to an inner renderer and, while `recording` is set, notes what a
 * replay needs. `pictures` gathers images over many frames, while `ops` and `clear` start afresh
 * with each recorded frame. Clip changes are not operations of their own: the current clip is
 * stamped on each draw or fill.
 */
#pragma once

#include "engine/render/Renderer.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace doorsworth::bench {

// Passes everything to the real renderer and keeps, while recording, each new texture's
// picture and the frame's draw calls, so that bare SDL can draw exactly the same frame. Owns the
// inner renderer; the texture keys stay valid while the textures live in the scene.
class RecordingRenderer : public engine::Renderer {
public:
    struct Op {
        bool fill = false;
        const engine::Texture* texture = nullptr;
        engine::TextureDraw draw;
        engine::RectF rect;
        engine::Color color;
        std::optional<engine::RectF> clip;
    };

    explicit RecordingRenderer(std::unique_ptr<engine::Renderer> inner)
        : inner_(std::move(inner)) {}

    engine::PixelSize OutputSize() const override { return inner_->OutputSize(); }
    std::shared_ptr<engine::Texture> CreateTexture(const engine::Bitmap& image) override {
        auto texture = inner_->CreateTexture(image);
        if (texture && recording) {
            pictures[texture.get()] = image;
        }
        return texture;
    }
    std::shared_ptr<engine::Texture> CreateTextureForRows(engine::PixelSize size,
                                                          bool opaque) override {
        return inner_->CreateTextureForRows(size, opaque);
    }
    void UploadRows(engine::Texture& texture, const engine::Bitmap& image, int firstRow,
                    int rowCount) override {
        // A texture made by CreateTextureForRows has no pixels yet, so its picture is taken here.
        // The whole `image` is stored once, with the upload that starts at row 0; later rows leave
        // it alone.
        if (recording && firstRow == 0) {
            pictures[&texture] = image;
        }
        inner_->UploadRows(texture, image, firstRow, rowCount);
    }
    void BeginFrame(engine::Color c) override {
        if (recording) {
            ops.clear();
            clear = c;
        }
        // Done even when not recording, so that a clip left from the last frame is not stamped on
        // this one's operations.
        clip_.reset();
        inner_->BeginFrame(c);
    }
    void Draw(const engine::TextureDraw& d) override {
        if (recording) {
            // The values follow the field order of Op, so reordering its fields means changing
            // both push_back calls.
            ops.push_back({false, d.texture, d, {}, {}, clip_});
        }
        inner_->Draw(d);
    }
    void FillRect(const engine::RectF& r, engine::Color c) override {
        if (recording) {
            ops.push_back({true, nullptr, {}, r, c, clip_});
        }
        inner_->FillRect(r, c);
    }
    void SetClip(std::optional<engine::RectF> clip) override {
        clip_ = clip;
        inner_->SetClip(clip);
    }
    void EndFrame() override { inner_->EndFrame(); }
    engine::Bitmap ReadPixels() override { return inner_->ReadPixels(); }

    // Best switched between frames: only a BeginFrame that sees it set empties `ops`.
    bool recording = true;
    engine::Color clear;
    std::vector<Op> ops;
    std::map<const engine::Texture*, engine::Bitmap> pictures;

private:
    std::unique_ptr<engine::Renderer> inner_;
    std::optional<engine::RectF> clip_;
};

} // namespace doorsworth::bench
