#pragma once

#include "engine/app/EngineSystem.h"
#include "engine/render/FontBackend.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderLayer.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <filesystem>
#include <optional>

namespace engine {

class Scene;

// Draws every frame: the world through the main camera (sprites by sorting order), then the
// layers over it (the UI's canvases), and presents. Sets the screen size at the start of each
// frame and lets the layers lay out after the updates.
// Non-owning: the renderer, codec and font backend must outlive the system.
class RenderSystem : public EngineSystem {
public:
    RenderSystem(Renderer& renderer, ImageCodec& codec, FontBackend& fonts);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The system most recently made and not yet destroyed, or null.
    static RenderSystem* Current();
    // Adds a layer drawn over the world by every render system, in the order added; adding one
    // again changes nothing. Non-owning: layers live for the whole process.
    static void AddLayer(RenderLayer& layer);

    void BeginFrame() override;
    void AfterUpdate() override;
    void Render() override;

    // Saves the next rendered frame to `path` (the harness's screenshots). `byPlayer`: the
    // player asked for it (a key of the desktop program), so a game may tell them once it is
    // saved: PlayerScreenshotsSaved counts those.
    void RequestScreenshot(std::filesystem::path path, bool byPlayer = false);
    int PlayerScreenshotsSaved() const { return playerShotsSaved_; }
    bool ScreenshotPending() const { return pendingShot_.has_value(); }
    const std::optional<std::filesystem::path>& LastScreenshot() const { return lastShot_; }

    // The world's sprites of this scene are not drawn (null: every scene's are): a scene that
    // starts under an opaque display is not drawn until its pictures are ready, so that none is
    // rasterised on the spot. Its layers (canvases) are drawn as ever. Non-owning: show the scene
    // again before it goes.
    void HideWorldOf(const Scene* scene) { hiddenScene_ = scene; }
    const Scene* HiddenScene() const { return hiddenScene_; }

    Renderer& GetRenderer() const { return renderer_; }
    TextureCache& Textures() { return textures_; }

private:
    Renderer& renderer_;
    ImageCodec& codec_;
    FontBackend& fonts_;
    TextureCache textures_;
    std::optional<std::filesystem::path> pendingShot_;
    std::optional<std::filesystem::path> lastShot_;
    bool pendingByPlayer_ = false;
    const Scene* hiddenScene_ = nullptr;
    int playerShotsSaved_ = 0;
    RenderSystem* previous_;
};

} // namespace engine
