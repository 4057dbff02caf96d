#include "sdl/SdlRenderer.h"

#include "engine/platform/Log.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "sdl/SdlWindowRenderer.h"
#include "sdl/SurfaceBlend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdl {

// Row-made textures of pictures the cache let go, kept for the next picture of the same size: a
// new full-screen texture costs its frame several milliseconds (SDL clears the new memory, page
// by page), a kept one nothing. The room's layers come in a few sizes, so a few are enough.
class TexturePool {
public:
    static constexpr std::size_t MOST_BYTES = std::size_t{9} << 20; // one 1080p layer

    ~TexturePool() { DestroyAll(); }

    SDL_Texture* Take(PixelSize size) {
        const auto it =
            std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.size == size; });
        if (it == kept_.end())
            return nullptr;
        SDL_Texture* texture = it->texture;
        bytes_ -= BytesOf(size);
        kept_.erase(it);
        return texture;
    }
    // Keeps the texture, letting the oldest kept go to stay within MOST_BYTES; false for one
    // larger than that alone (the caller destroys it then).
    bool Give(SDL_Texture* texture, PixelSize size) {
        if (BytesOf(size) > MOST_BYTES)
            return false;
        while (bytes_ + BytesOf(size) > MOST_BYTES) {
            SDL_DestroyTexture(kept_.front().texture);
            bytes_ -= BytesOf(kept_.front().size);
            kept_.erase(kept_.begin());
        }
        kept_.push_back({texture, size});
        bytes_ += BytesOf(size);
        return true;
    }
    void DestroyAll() {
        for (const Kept& k : kept_)
            SDL_DestroyTexture(k.texture);
        kept_.clear();
        bytes_ = 0;
    }

private:
    struct Kept {
        SDL_Texture* texture;
        PixelSize size;
    };
    static std::size_t BytesOf(PixelSize size) {
        return static_cast<std::size_t>(size.w) * static_cast<std::size_t>(size.h) * 4;
    }
    std::vector<Kept> kept_;
    std::size_t bytes_ = 0;
};

namespace {

// A texture may outlive its renderer (a text component of a scene unloaded after the render
// host): SDL frees every texture with its renderer, so one that outlives it must not be freed
// again.
class SdlTexture : public Texture {
public:
    SdlTexture(SDL_Texture* texture, int w, int h, bool opaque,
               std::weak_ptr<const int> rendererAlive)
        : texture_(texture), w_(w), h_(h), opaque_(opaque),
          rendererAlive_(std::move(rendererAlive)) {}
    ~SdlTexture() override {
        if (!rendererAlive_.expired()) {
            const auto pool = pool_.lock();
            if (!pool || !pool->Give(texture_, {w_, h_}))
                SDL_DestroyTexture(texture_);
            if (tinted_)
                SDL_DestroyTexture(tinted_);
        }
    }
    // Given back to `pool` when dropped, for a picture of the same size.
    void ReturnTo(std::weak_ptr<TexturePool> pool) { pool_ = std::move(pool); }
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    int Width() const override { return w_; }
    int Height() const override { return h_; }
    SDL_Texture* Native() const { return texture_; }
    // Every pixel of the picture is fully opaque.
    bool Opaque() const { return opaque_; }

    // The texture to draw with the colour `rgb` multiplied in: for an opaque picture, a copy with
    // the tint baked in once the same tint comes twice in a row (a tinted wall), since modulating
    // every pixel of every frame costs the software renderer more than the copy itself; otherwise
    // the picture itself, modulated as it is drawn. A translucent picture is never baked: SDL
    // rounds a modulated blend and a blend of a modulated copy differently.
    SDL_Texture* Tinted(SDL_Renderer* renderer, std::uint32_t rgb, bool& baked) {
        // Tells Draw whether the tint is already in the pixels. Modulating a baked copy again
        // would apply it twice: a white pixel tinted by 128 would come out near 64 instead of 128.
        baked = false;
        if (rgb == WHITE || !opaque_)
            return texture_;
        if (tinted_ && tintedRgb_ == rgb) {
            baked = true;
            return tinted_;
        }
        // With a tint of 0x808080 on a new texture, the first draw only records it and returns the
        // picture, the second bakes a copy, and later ones return that copy above. lastRgb_ starts
        // as WHITE, which never gets this far, so a first tint never counts as repeated.
        const bool repeated = lastRgb_ == rgb;
        lastRgb_ = rgb;
        if (!repeated)
            return texture_;
        // The old copy is destroyed only once the new one exists, so a failed bake leaves tinted_
        // and tintedRgb_ matching each other. On failure the picture itself is returned and Draw
        // modulates it.
        if (SDL_Texture* copy = Bake(renderer, rgb)) {
            if (tinted_)
                SDL_DestroyTexture(tinted_);
            tinted_ = copy;
            tintedRgb_ = rgb;
            baked = true;
            return tinted_;
        }
        return texture_;
    }

    static constexpr std::uint32_t WHITE = 0xFFFFFF;

private:
    // Draws the picture modulated by `rgb` into a texture of its own.
    SDL_Texture* Bake(SDL_Renderer* renderer, std::uint32_t rgb) {
        SDL_RendererInfo info{};
        // Without render target support there is nothing to bake into; null makes Tinted fall back
        // to modulated drawing.
        if (SDL_GetRendererInfo(renderer, &info) != 0 ||
            (info.flags & SDL_RENDERER_TARGETTEXTURE) == 0)
            return nullptr;
        SDL_Texture* copy =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w_, h_);
        if (!copy)
            return nullptr;
        // Baking happens in the middle of a frame, so the current target and clip are saved here
        // and put back below, whether or not the copy succeeds. Otherwise the rest of the frame
        // would land in the copy or lose its clip.
        SDL_Texture* target = SDL_GetRenderTarget(renderer);
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer, &clip);
        const bool clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
        bool ok = SDL_SetRenderTarget(renderer, copy) == 0;
        if (ok) {
            // A new target texture has undefined contents, so the picture must overwrite them
            // rather than blend with them. The blend and alpha left on texture_ do no harm, since
            // Draw sets both again before using it.
            SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
            // The cast keeps the low byte of each shift: 0xFF8040 gives red 255, green 128 and
            // blue 64.
            SDL_SetTextureColorMod(texture_, static_cast<Uint8>(rgb >> 16),
                                   static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb));
            SDL_SetTextureAlphaMod(texture_, 255);
            ok = SDL_RenderCopy(renderer, texture_, nullptr, nullptr) == 0;
            SDL_SetTextureColorMod(texture_, 255, 255, 255);
        }
        SDL_SetRenderTarget(renderer, target);
        SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
        if (!ok) {
            SDL_DestroyTexture(copy);
            return nullptr;
        }
        // The copy takes the picture's scale mode as it is now, so that a stretched picture is
        // filtered the same way with and without the baked tint.
        SDL_SetTextureScaleMode(copy, ScaleModeOf(texture_));
        return copy;
    }

    static SDL_ScaleMode ScaleModeOf(SDL_Texture* texture) {
        SDL_ScaleMode mode = SDL_ScaleModeNearest;
        SDL_GetTextureScaleMode(texture, &mode);
        return mode;
    }

    SDL_Texture* texture_;
    int w_;
    int h_;
    bool opaque_;
    SDL_Texture* tinted_ = nullptr;
    std::uint32_t tintedRgb_ = WHITE;
    std::uint32_t lastRgb_ = WHITE;
    std::weak_ptr<const int> rendererAlive_;
    std::weak_ptr<TexturePool> pool_;
};

// Whole pixels for a picture drawn at its own size: layout arithmetic leaves rectangles like
// 1920.00012 x 839.999939, which SDL would draw one row short through its slow scaling path.
std::optional<SDL_Rect> UnscaledRect(const SDL_FRect& dst, int sourceW, int sourceH) {
    constexpr float SAME_SIZE = 0.01f;
    // For a 1920 x 840 source, a rectangle at (0.4, 239.6) sized 1920.00012 x 839.999939 is within
    // the tolerance and becomes {0, 240, 1920, 840}. A width of 1920.5 is real scaling and gives
    // nullopt.
    if (std::abs(dst.w - static_cast<float>(sourceW)) >= SAME_SIZE ||
        std::abs(dst.h - static_cast<float>(sourceH)) >= SAME_SIZE)
        return std::nullopt;
    return SDL_Rect{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)),
                    sourceW, sourceH};
}

SDL_FRect ToSdl(const RectF& r) {
    return {r.x, r.y, r.w, r.h};
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), pool_(std::make_shared<TexturePool>()) {
    if (!renderer_) {
        Log::Error("render: no SDL renderer given; nothing will be drawn");
        return;
    }
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && info.name != nullptr &&
                std::string_view(info.name) == "software";
}

SdlRenderer::SdlRenderer(PixelSize offscreenSize)
    : owned_(true), pool_(std::make_shared<TexturePool>()) {
    const int w = std::max(offscreenSize.w, 1);
    const int h = std::max(offscreenSize.h, 1);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_)
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    software_ = renderer_ != nullptr;
    if (!renderer_)
        Log::Error(std::string("render: cannot make an offscreen renderer: ") + SDL_GetError());
}

SdlRenderer::~SdlRenderer() {
    pool_.reset(); // its textures go while the renderer is still there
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
    // SDL returns non-zero on failure; the size is then reset so that no half-written value gets
    // out.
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
    auto made = std::make_shared<SdlTexture>(texture, image.Width(), image.Height(), image.Opaque(),
                                             alive_);
    // One SDL made in the format textures for rows have may serve one of those later.
    Uint32 format = 0;
    int access = 0;
    if (SDL_QueryTexture(texture, &format, &access, nullptr, nullptr) == 0 &&
        format == SDL_PIXELFORMAT_RGBA32 && access == SDL_TEXTUREACCESS_STATIC)
        made->ReturnTo(pool_);
    return made;
}

std::shared_ptr<Texture> SdlRenderer::CreateTextureForRows(PixelSize size, bool opaque) {
    if (!renderer_ || size.w <= 0 || size.h <= 0)
        return nullptr;
    // The format SDL picks for our pictures (RGBA bytes), so a band is copied, not converted.
    SDL_Texture* texture = pool_->Take(size);
    if (!texture)
        texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                    size.w, size.h);
    if (!texture) {
        Log::Warning(std::string("render: cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    auto made = std::make_shared<SdlTexture>(texture, size.w, size.h, opaque, alive_);
    made->ReturnTo(pool_);
    return made;
}

void SdlRenderer::UploadRows(Texture& texture, const Bitmap& image, int firstRow, int rowCount) {
    auto& picture = static_cast<SdlTexture&>(texture);
    if (!renderer_ || image.Width() != picture.Width() || image.Height() != picture.Height() ||
        firstRow < 0 || rowCount <= 0 || firstRow + rowCount > image.Height())
        return;
    const SDL_Rect band{0, firstRow, image.Width(), rowCount};
    if (SDL_UpdateTexture(picture.Native(), &band,
                          image.Data() + static_cast<std::ptrdiff_t>(firstRow) * image.Pitch(),
                          image.Pitch()) != 0)
        Log::Warning(std::string("render: cannot fill a texture: ") + SDL_GetError());
}

void SdlRenderer::BeginFrame(Color c) {
    if (!renderer_)
        return;
    // A clip left over from the last frame would otherwise crop this one. The clear colour's alpha
    // is ignored and 255 used.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b),
                           255);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::Draw(const TextureDraw& draw) {
    if (!renderer_ || !draw.texture)
        return;
    // Every texture this renderer hands out is an SdlTexture.
    auto* picture = const_cast<SdlTexture*>(static_cast<const SdlTexture*>(draw.texture));
    const std::uint32_t rgb = static_cast<std::uint32_t>(Color::ToByte(draw.tint.r)) << 16 |
                              static_cast<std::uint32_t>(Color::ToByte(draw.tint.g)) << 8 |
                              Color::ToByte(draw.tint.b);
    bool baked = false;
    SDL_Texture* texture = picture->Tinted(renderer_, rgb, baked);
    if (baked)
        SDL_SetTextureColorMod(texture, 255, 255, 255);
    else
        SDL_SetTextureColorMod(texture, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                               static_cast<Uint8>(rgb));
    const Uint8 alpha = Color::ToByte(draw.tint.a);
    SDL_SetTextureAlphaMod(texture, alpha);
    // An opaque picture drawn opaque covers what lies below: copying beats blending.
    SDL_SetTextureBlendMode(texture, picture->Opaque() && alpha == 255 ? SDL_BLENDMODE_NONE
                                                                       : SDL_BLENDMODE_BLEND);
    SDL_Rect src{0, 0, picture->Width(), picture->Height()};
    if (draw.source) {
        src = {static_cast<int>(std::lround(draw.source->x)),
               static_cast<int>(std::lround(draw.source->y)),
               static_cast<int>(std::lround(draw.source->w)),
               static_cast<int>(std::lround(draw.source->h))};
    }
    const SDL_Rect* from = draw.source ? &src : nullptr;
    const SDL_FRect dst = ToSdl(draw.dest);
    const int flip = (draw.flipX ? SDL_FLIP_HORIZONTAL : 0) | (draw.flipY ? SDL_FLIP_VERTICAL : 0);
    if (draw.angleDegrees == 0.0f && flip == 0) {
        if (const auto whole = UnscaledRect(dst, src.w, src.h))
            SDL_RenderCopy(renderer_, texture, from, &*whole);
        else
            SDL_RenderCopyF(renderer_, texture, from, &dst);
    } else if (const auto whole =
                   draw.angleDegrees == 0.0f ? UnscaledRect(dst, src.w, src.h) : std::nullopt) {
        // A mirrored side picture lands on whole pixels too, so it meets its unmirrored
        // neighbour without a one-pixel step.
        SDL_RenderCopyEx(renderer_, texture, from, &*whole, 0.0, nullptr,
                         static_cast<SDL_RendererFlip>(flip));
    } else {
        const SDL_FPoint centre{dst.w * draw.pivotX, dst.h * draw.pivotY};
        SDL_RenderCopyExF(renderer_, texture, from, &dst, draw.angleDegrees, &centre,
                          static_cast<SDL_RendererFlip>(flip));
    }
}

SDL_Surface* SdlRenderer::SoftwareTarget() const {
    if (!software_ || SDL_GetRenderTarget(renderer_) != nullptr)
        return nullptr;
    // Only where output pixels are surface pixels: no scale, logical size or viewport offset.
    float sx = 0.0f;
    float sy = 0.0f;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    int lw = 0;
    int lh = 0;
    SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
    if (sx != 1.0f || sy != 1.0f || lw != 0 || lh != 0)
        return nullptr;
    SDL_Surface* target = surface_;
    if (!owned_) {
        SDL_Window* window = SDL_RenderGetWindow(renderer_);
        target = window ? SDL_GetWindowSurface(window) : nullptr;
    }
    const PixelSize output = OutputSize();
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer_, &viewport);
    if (!target || target->w != output.w || target->h != output.h || viewport.x != 0 ||
        viewport.y != 0 || viewport.w != output.w || viewport.h != output.h)
        return nullptr;
    return target;
}

bool SdlRenderer::BlendFillDirectly(const RectF& rect, Color c) {
    // SDL's queue must have drawn everything below first.
    if (SDL_RenderFlush(renderer_) != 0)
        return false;
    SDL_Surface* target = SoftwareTarget();
    if (!target)
        return false;
    // Whole pixels as SDL's software renderer takes them: truncated, at least one wide.
    SDL_Rect area{static_cast<int>(rect.x), static_cast<int>(rect.y),
                  std::max(static_cast<int>(rect.w), 1), std::max(static_cast<int>(rect.h), 1)};
    SDL_Rect bounds{0, 0, target->w, target->h};
    if (SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE) {
        SDL_Rect clip{};
        SDL_RenderGetClipRect(renderer_, &clip);
        if (!SDL_IntersectRect(&bounds, &clip, &bounds))
            return true;
    }
    if (!SDL_IntersectRect(&area, &bounds, &area))
        return true;
    return BlendFillSurface(
        *target, area,
        SDL_Color{Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)});
}

void SdlRenderer::FillRect(const RectF& rect, Color c) {
    if (!renderer_)
        return;
    // A translucent rectangle over much of the frame (a fade, a backdrop) is the software
    // renderer's slowest draw: it is blended here instead, to the same pixels.
    if (c.a < 1.0f && c.a > 0.0f && software_ && rect.w * rect.h >= DIRECT_BLEND_AREA &&
        BlendFillDirectly(rect, c))
        return;
    SDL_SetRenderDrawBlendMode(renderer_, c.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b),
                           Color::ToByte(c.a));
    const SDL_FRect r = ToSdl(rect);
    SDL_RenderFillRectF(renderer_, &r);
}

// Replaces the previous clip rather than intersecting with it; nullopt switches clipping off.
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

// Switches clipping off and does not restore it, so a caller that goes on drawing must set its
// clip again. For a window, SDL promises the back buffer's contents only until SDL_RenderPresent.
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

// Returns null on failure, unlike CreateSdlRenderer, which wraps even a null renderer in an object
// that draws nothing.
std::unique_ptr<Renderer> CreateOffscreenSdlRenderer(PixelSize size) {
    auto renderer = std::make_unique<sdl::SdlRenderer>(size);
    if (!renderer->Valid())
        return nullptr;
    return renderer;
}

} // namespace engine
