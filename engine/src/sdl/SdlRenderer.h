#pragma once

#include "engine/render/Renderer.h"

#include <SDL.h>

#include <memory>

namespace engine::sdl {

class TexturePool;

// The Renderer over an SDL_Renderer. Owns the renderer (and its target surface) only when made
// offscreen; otherwise the window code owns them and must keep them alive.
class SdlRenderer : public Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    // Software rendering into a surface of its own.
    explicit SdlRenderer(PixelSize offscreenSize);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    bool Valid() const { return renderer_ != nullptr; }
    SDL_Renderer* Native() const { return renderer_; }

    PixelSize OutputSize() const override;
    std::shared_ptr<Texture> CreateTexture(const Bitmap& image) override;
    std::shared_ptr<Texture> CreateTextureForRows(PixelSize size, bool opaque) override;
    void UploadRows(Texture& texture, const Bitmap& image, int firstRow, int rowCount) override;
    void BeginFrame(Color clearColor) override;
    void Draw(const TextureDraw& draw) override;
    void FillRect(const RectF& rect, Color color) override;
    void SetClip(std::optional<RectF> clip) override;
    void EndFrame() override;
    Bitmap ReadPixels() override;

private:
    // Below this many pixels SDL's own blend is as quick as leaving its draw queue.
    static constexpr float DIRECT_BLEND_AREA = 64.0f * 64.0f;

    // The surface SDL's software renderer draws this frame into, when output pixels are its
    // pixels; none for other renderers, render targets, scaled or offset output.
    SDL_Surface* SoftwareTarget() const;
    // Blends a translucent rectangle straight into that surface; false when it cannot.
    bool BlendFillDirectly(const RectF& rect, Color c);

    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    SDL_Surface* surface_ = nullptr; // offscreen target, owned
    bool owned_ = false;
    // Expires when this renderer goes; its textures check it before freeing themselves.
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
    // Textures of dropped pictures, for the next of the same size (textures made for rows).
    std::shared_ptr<TexturePool> pool_;
};

} // namespace engine::sdl
