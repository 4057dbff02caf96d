#pragma once

#include "engine/render/PixelSize.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

// Textures of sprites for one renderer, per drawn size. An SVG is rasterised again only when it
// is drawn notably larger or smaller than every texture kept for it (a resize, a zoom), so art
// stays sharp without rasterising every frame of an animation. Textures not used for a while
// are dropped at EndFrame, and sooner (least recently used first) when the unused ones hold
// more than the memory budget: a picture shown again soon (a scare, a panel) is not rasterised
// again, and a long session does not hoard every size it ever drew.
class TextureCache {
public:
    // Drawn sizes within this fraction of a kept texture reuse it.
    static constexpr float SIZE_TOLERANCE = 0.15f;
    // Largest side rasterised; the renderer scales beyond it (very wide windows).
    static constexpr int MAX_SIDE = 4096;
    static constexpr int SIZES_PER_SPRITE = 8;
    static constexpr std::int64_t FRAMES_KEPT_UNUSED = 3600;
    // A few full-screen layers' worth: what a scene shows now stays, what it showed a while ago
    // goes, so that a long walk through rooms of changing art does not grow.
    static constexpr std::size_t UNUSED_BYTES_BUDGET = std::size_t{24} << 20;

    // Non-owning: both must outlive the cache.
    TextureCache(Renderer& renderer, ImageCodec& codec);

    // The texture to draw the sprite at `drawn` output pixels; none for a broken sprite (logged
    // once) or a size below one pixel.
    std::shared_ptr<Texture> Get(const Sprite& sprite, PixelSize drawn);

    void EndFrame();
    void Clear();

    int Rasterisations() const { return rasterisations_; }
    std::size_t TexturesKept() const;
    // Bytes of the textures kept (4 per pixel).
    std::size_t BytesKept() const;

private:
    struct Entry {
        PixelSize size;
        std::shared_ptr<Texture> texture;
        std::int64_t lastUsed = 0;
    };

    Renderer& renderer_;
    ImageCodec& codec_;
    std::unordered_map<std::uint64_t, std::vector<Entry>> entries_;
    std::int64_t frame_ = 0;
    int rasterisations_ = 0;
};

} // namespace engine
