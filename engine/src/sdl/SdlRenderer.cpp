#include "sdl/SdlRenderer.h"

#include "engine/platform/Log.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "sdl/SdlWindowRenderer.h"

#include <cmath>
#include <string>

namespace engine::sdl {

namespace {

// A texture may outlive its renderer (a text component of a scene unloaded after the render
// host): SDL frees every texture with its renderer, so one that outlives it must not be freed
// again.
class SdlTexture : public Texture {
public:
    SdlTexture(SDL_Texture* texture, int w, int h, std::weak_ptr<const int> rendererAlive)
        : texture_(texture), w_(w), h_(h), rendererAlive_(std::move(rendererAlive)) {}
    ~SdlTexture() override {
        if (!rendererAlive_.expired())
            SDL_DestroyTexture(texture_);
    }
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    int Width() const override { return w_; }
    int Height() const override { return h_; }
    SDL_Texture* Native() const { return texture_; }

private:
    SDL_Texture* texture_;
    int w_;
    int h_;
    std::weak_ptr<const int> rendererAlive_;
};

SDL_FRect ToSdl(const RectF& r) {
    return {r.x, r.y, r.w, r.h};
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    if (!renderer_)
        Log::Error("render: no SDL renderer given; nothing will be drawn");
}

SdlRenderer::SdlRenderer(PixelSize offscreenSize) : owned_(true) {
    const int w = std::max(offscreenSize.w, 1);
    const int h = std::max(offscreenSize.h, 1);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_)
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_)
        Log::Error(std::string("render: cannot make an offscreen renderer: ") + SDL_GetError());
}

SdlRenderer::~SdlRenderer() {
    alive_.reset();
    if (owned_) {
        if (renderer_)
            SDL_DestroyRenderer(renderer_);
        if (surface_)
            SDL_FreeSurface(surface_);
    }
}

PixelSize SdlRenderer::OutputSize() const {
    PixelSize size;
    if (renderer_ && SDL_GetRendererOutputSize(renderer_, &size.w, &size.h) != 0)
        size = {};
    return size;
}

std::shared_ptr<Texture> SdlRenderer::CreateTexture(const Bitmap& image) {
    if (!renderer_ || image.Empty())
        return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.Data()), image.Width(), image.Height(), 32, image.Pitch(),
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Warning(std::string("render: cannot wrap an image: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!texture) {
        Log::Warning(std::string("render: cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return std::make_shared<SdlTexture>(texture, image.Width(), image.Height(), alive_);
}

void SdlRenderer::BeginFrame(Color c) {
    if (!renderer_)
        return;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b),
                           255);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::Draw(const TextureDraw& draw) {
    if (!renderer_ || !draw.texture)
        return;
    // Every texture this renderer hands out is an SdlTexture.
    SDL_Texture* texture = static_cast<const SdlTexture*>(draw.texture)->Native();
    SDL_SetTextureColorMod(texture, Color::ToByte(draw.tint.r), Color::ToByte(draw.tint.g),
                           Color::ToByte(draw.tint.b));
    SDL_SetTextureAlphaMod(texture, Color::ToByte(draw.tint.a));
    SDL_Rect src;
    if (draw.source) {
        src = {static_cast<int>(std::lround(draw.source->x)),
               static_cast<int>(std::lround(draw.source->y)),
               static_cast<int>(std::lround(draw.source->w)),
               static_cast<int>(std::lround(draw.source->h))};
    }
    const SDL_FRect dst = ToSdl(draw.dest);
    const int flip = (draw.flipX ? SDL_FLIP_HORIZONTAL : 0) | (draw.flipY ? SDL_FLIP_VERTICAL : 0);
    if (draw.angleDegrees == 0.0f && flip == 0)
        SDL_RenderCopyF(renderer_, texture, draw.source ? &src : nullptr, &dst);
    else {
        const SDL_FPoint centre{dst.w * draw.pivotX, dst.h * draw.pivotY};
        SDL_RenderCopyExF(renderer_, texture, draw.source ? &src : nullptr, &dst, draw.angleDegrees,
                          &centre, static_cast<SDL_RendererFlip>(flip));
    }
}

void SdlRenderer::FillRect(const RectF& rect, Color c) {
    if (!renderer_)
        return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b),
                           Color::ToByte(c.a));
    const SDL_FRect r = ToSdl(rect);
    SDL_RenderFillRectF(renderer_, &r);
}

void SdlRenderer::SetClip(std::optional<RectF> clip) {
    if (!renderer_)
        return;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect r{static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(clip->y)),
                     static_cast<int>(std::ceil(clip->w)), static_cast<int>(std::ceil(clip->h))};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::EndFrame() {
    if (renderer_)
        SDL_RenderPresent(renderer_);
}

Bitmap SdlRenderer::ReadPixels() {
    const PixelSize size = OutputSize();
    if (!renderer_ || size.w <= 0 || size.h <= 0)
        return {};
    Bitmap image(size.w, size.h);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.Data(),
                             image.Pitch()) != 0) {
        Log::Warning(std::string("render: cannot read the frame back: ") + SDL_GetError());
        return {};
    }
    // The back buffer's alpha means nothing; a screenshot is opaque.
    for (int i = 3; i < image.Pitch() * image.Height(); i += 4)
        image.Data()[i] = 255;
    return image;
}

} // namespace engine::sdl

namespace engine {

std::unique_ptr<Renderer> CreateSdlRenderer(SDL_Renderer* renderer) {
    return std::make_unique<sdl::SdlRenderer>(renderer);
}

std::unique_ptr<Renderer> CreateOffscreenSdlRenderer(PixelSize size) {
    auto renderer = std::make_unique<sdl::SdlRenderer>(size);
    if (!renderer->Valid())
        return nullptr;
    return renderer;
}

} // namespace engine
