#pragma once

#include "engine/core/Color.h"
#include "engine/render/PixelSize.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class PictureRasteriser;

// Textures of sprites for one renderer, per drawn size. An SVG is rasterised again only when it
// is drawn notably larger or smaller than every texture kept for it (a resize, a zoom), so art
// stays sharp without rasterising every frame of an animation. Drawn notably smaller than a
// texture kept (a door swinging open), the larger one stands in, scaled down, while the new
// size is rasterised in the background: shrinking costs no frame a rasterisation. Textures not used
// for a while are dropped at EndFrame, and sooner (largest first) when the unused ones hold more
// than the memory budget: a picture shown again soon (a scare, a panel) is not rasterised
// again, and a long session does not hoard every size it ever drew.
//
// What a scene is about to show can be prepared: rasterised on a thread of its own and copied
// into its texture a band of rows a frame, so that showing it costs no frame more than another. A
// prepared picture drawn with a constant colour (a tinted wall) has the colour multiplied in, so it
// is copied rather than modulated; the plain picture is then not kept at all.
class TextureCache {
public:
    // Drawn sizes within this fraction of a kept texture reuse it.
    static constexpr float SIZE_TOLERANCE = 0.15f;
    // Largest side rasterised; the renderer scales beyond it (very wide windows).
    static constexpr int MAX_SIDE = 4096;
    static constexpr int SIZES_PER_SPRITE = 8;
    static constexpr std::int64_t FRAMES_KEPT_UNUSED = 3600;
    // Textures not drawn this frame nor prepared may hold this much: a screenful of small
    // pictures that come and go (a door's frames, figures), less than two full-screen layers,
    // so that a long walk through rooms of changing art keeps only the rooms in use.
    static constexpr std::size_t UNUSED_BYTES_BUDGET = std::size_t{12} << 20;
    // Bytes of prepared pictures copied into textures a frame: a full-screen picture goes in
    // over a few frames, since copying it into new memory at once costs a frame several
    // milliseconds.
    static constexpr std::size_t UPLOAD_BYTES_PER_FRAME = std::size_t{2} << 20;

    // A picture a scene may show soon, at the size and in the colour it will be drawn.
    struct Request {
        std::shared_ptr<const Sprite> sprite;
        PixelSize drawn;
        Color tint = Color::White();
    };

    // Non-owning: both must outlive the cache. The codec's Decode must be safe to call from
    // another thread (pictures are prepared on one).
    TextureCache(Renderer& renderer, ImageCodec& codec);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture to draw the sprite at `drawn` output pixels; none for a broken sprite (logged
    // once) or a size below one pixel.
    std::shared_ptr<Texture> Get(const Sprite& sprite, PixelSize drawn);
    // The same for a sprite drawn in `tint`. `tinted` tells whether the texture has the tint's
    // colour in it already (draw it in white, with the tint's alpha).
    std::shared_ptr<Texture> Get(const Sprite& sprite, PixelSize drawn, Color tint, bool& tinted);

    // Makes these ready in the background, replacing what was asked before: the pictures of the
    // previous request that are not asked again may go like any unused texture, those asked are
    // kept until the next request. SVG only (a PNG decodes at its own size, quickly).
    void Prepare(const std::vector<Request>& requests);
    // Nothing asked by Prepare is still to be rasterised or uploaded.
    bool PreparedAll() const;

    // Copies a band of a prepared picture into its texture, then drops what has been unused
    // too long.
    void EndFrame();
    void Clear();

    int Rasterisations() const { return rasterisations_; }
    std::size_t TexturesKept() const;
    // Bytes of the textures kept (4 per pixel).
    std::size_t BytesKept() const;

private:
    static constexpr std::uint32_t WHITE = 0xFFFFFF;

    struct Entry {
        PixelSize size;
        // The colour multiplied into the picture, white for none.
        std::uint32_t rgb = WHITE;
        std::shared_ptr<Texture> texture;
        std::int64_t lastUsed = 0;
        // Asked for by the last Prepare: kept, used or not.
        bool prepared = false;
        // Rasterised for a colour but too translucent to hold it.
        bool refusedTint = false;
    };

    // The size an SVG is rasterised at to be drawn at `drawn` (the PNG's own for a PNG).
    static PixelSize Wanted(const Sprite& sprite, PixelSize drawn);
    Entry* Find(const Sprite& sprite, PixelSize want, std::uint32_t rgb);
    // The smallest untinted texture kept at least `want` on both sides, or none.
    Entry* Larger(const Sprite& sprite, PixelSize want);
    // Asks the background thread for the sprite at `want`, to replace a larger stand-in.
    void Refresh(const Sprite& sprite, PixelSize want);
    bool Refreshing(const Sprite& sprite, PixelSize want) const;
    // A prepared picture on its way into its texture, a band of rows a frame.
    struct Upload {
        std::shared_ptr<const Sprite> sprite;
        PixelSize size;
        std::uint32_t rgb = WHITE;
        bool tinted = false;
        Bitmap image;
        std::shared_ptr<Texture> texture;
        int nextRow = 0;
    };

    // Keeps a texture made from `image` (rasterised for colour `rgb`, holding it when
    // `tinted`); none, logged once, when there is no image or the renderer refuses it.
    Entry* Keep(const Sprite& sprite, PixelSize want, const std::optional<Bitmap>& image,
                std::uint32_t rgb, bool tinted);
    Entry* KeepTexture(const Sprite& sprite, PixelSize want, std::shared_ptr<Texture> texture,
                       std::uint32_t rgb, bool tinted);
    // Lets go of the least recently used texture of exactly `size` that nothing draws now or
    // is prepared for, so that the renderer may give its memory to the next picture of that
    // size (a room's wall in the next room's colour): new texture memory costs a frame more
    // than copying the picture in.
    void RecycleIdle(PixelSize size);
    // Starts copying a finished prepared picture (all at once when the renderer cannot copy
    // rows); none, logged once, when the picture did not decode.
    void StartUpload(Upload upload, std::optional<Bitmap> decoded);
    // Copies up to `bytes` more of the picture on its way; keeps it once it is all in.
    void ContinueUpload(std::size_t bytes);
    bool Asked(const Sprite& sprite, PixelSize want, std::uint32_t rgb) const;

    Renderer& renderer_;
    ImageCodec& codec_;
    std::unordered_map<std::uint64_t, std::vector<Entry>> entries_;
    std::int64_t frame_ = 0;
    int rasterisations_ = 0;
    std::vector<Request> asked_;
    // Sizes asked of the thread for a larger stand-in (Refresh), kept once made.
    std::vector<Request> refreshing_;
    std::optional<Upload> upload_;
    std::unique_ptr<PictureRasteriser> rasteriser_;
};

} // namespace engine
