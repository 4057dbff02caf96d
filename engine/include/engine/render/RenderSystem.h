#pragma once

#include "engine/app/EngineSystem.h"
#include "engine/render/FontBackend.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <filesystem>
#include <optional>

namespace engine {

// Draws every frame: the world through the main camera (sprites by sorting order), then the
// canvases over it, and presents. Sets the screen size at the start of each frame and lays out
// the UI after the updates. F12 saves the frame into DataFolder()/"Screenshots".
// Non-owning: the renderer, codec and font backend must outlive the system.
class RenderSystem : public EngineSystem {
public:
    RenderSystem(Renderer& renderer, ImageCodec& codec, FontBackend& fonts);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The system most recently made and not yet destroyed, or null.
    static RenderSystem* Current();

    void BeginFrame() override;
    void AfterUpdate() override;
    void Render() override;

    // Saves the next rendered frame to `path` (the harness's screenshots).
    void RequestScreenshot(std::filesystem::path path);
    const std::optional<std::filesystem::path>& LastScreenshot() const { return lastShot_; }

    Renderer& GetRenderer() const { return renderer_; }
    TextureCache& Textures() { return textures_; }

private:
    Renderer& renderer_;
    ImageCodec& codec_;
    FontBackend& fonts_;
    TextureCache textures_;
    std::optional<std::filesystem::path> pendingShot_;
    std::optional<std::filesystem::path> lastShot_;
    RenderSystem* previous_;
};

} // namespace engine
