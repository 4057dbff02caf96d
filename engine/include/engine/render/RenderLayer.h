#pragma once

#include "engine/render/FontBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

// What a layer draws with: the frame's renderer and the render system's textures and fonts.
struct RenderFrame {
    Renderer& renderer;
    TextureCache& textures;
    FontBackend& fonts;
};

// Something drawn over the world every frame, after the sprites and before the frame is saved
// and presented: the UI toolkit's canvases. A piece above the renderer adds its layer when it
// registers its types (RenderSystem::AddLayer), so the renderer never names it.
class RenderLayer {
public:
    virtual ~RenderLayer() = default;
    // After every Update and routine of the frame: lay out what Draw will draw.
    virtual void AfterUpdate() {}
    virtual void Draw(const RenderFrame& frame) = 0;
};

} // namespace engine
