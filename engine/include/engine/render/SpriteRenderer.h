#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/render/OrthoProjection.h"
#include "engine/render/RectF.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Renderer;

// Draws a sprite at its object's place in the world, tinted by `color` (its alpha fades the
// picture), mirrored on either axis. Lower sorting orders are drawn first, below; equal orders
// keep the order the renderers were made in. The sprite is shared with the resource cache.
class SpriteRenderer : public Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(TypeBuilder<SpriteRenderer> type);

    SpriteRenderer();

    std::shared_ptr<const Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;

    // The output pixels the sprite covers now, before rotation (none without a sprite).
    std::optional<RectF> ScreenRect(const OrthoProjection& view) const;
    void Draw(Renderer& renderer, TextureCache& cache, const OrthoProjection& view) const;
    // What this renderer would draw, as the main camera shows it now, were its sprite `shown`
    // and its colour `tint`: for preparing a picture that is about to take this one's place.
    // None without a picture or a main camera.
    std::optional<TextureCache::Request> RequestFor(std::shared_ptr<const Sprite> shown,
                                                    Color tint) const;

    // The enabled renderers on active objects, in drawing order.
    static std::vector<SpriteRenderer*> InDrawingOrder();

    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<SpriteRenderer*>& Live();
    RectF RectOf(const Sprite& shown, const OrthoProjection& view) const;
    std::uint64_t serial_;
};

} // namespace engine
