/*
 * Draws a frame in a fixed order: sprites through the main camera, then the registered layers over
 * them, then a screenshot if one is pending. The installed system is held per engine context,
 * while the layers are one list for the whole process.
 */
#include "engine/render/RenderSystem.h"

#include "engine/context/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// The render system installed in the current engine context.
struct CurrentRenderSystem {
    RenderSystem* system = nullptr;
};
RenderSystem*& Installed() {
    return EngineContext::Current().State().Get<CurrentRenderSystem>().system;
}

// The pointers are not owned, so a layer must stay alive for as long as frames are drawn.
std::vector<RenderLayer*>& Layers() {
    static std::vector<RenderLayer*> layers;
    return layers;
}

} // namespace

RenderSystem::RenderSystem(Renderer& renderer, ImageCodec& codec, FontBackend& fonts)
    : renderer_(renderer), codec_(codec), fonts_(fonts), textures_(renderer, codec),
      previous_(Installed()) {
    // The initialiser list has already saved the system installed before, so the destructor can
    // put it back.
    Installed() = this;
    Screen::SetSize(renderer_.OutputSize());
}

RenderSystem::~RenderSystem() {
    // When a newer system is installed, destroying this one leaves it in place.
    if (Installed() == this)
        Installed() = previous_;
}

RenderSystem* RenderSystem::Current() {
    return Installed();
}

void RenderSystem::AddLayer(RenderLayer& layer) {
    auto& layers = Layers();
    // Adding a layer twice has no effect; layers draw in the order they were first added.
    if (std::find(layers.begin(), layers.end(), &layer) == layers.end())
        layers.push_back(&layer);
}

void RenderSystem::BeginFrame() {
    // The output follows the window (and its pixel density); whatever happens to it, layout
    // needs a size of at least one pixel.
    PixelSize size = renderer_.OutputSize();
    size.w = std::max(size.w, 1);
    size.h = std::max(size.h, 1);
    Screen::SetSize(size);
}

void RenderSystem::AfterUpdate() {
    for (RenderLayer* layer : Layers())
        layer->AfterUpdate();
}

void RenderSystem::RequestScreenshot(std::filesystem::path path, bool byPlayer) {
    // A second request before the next Render replaces the first.
    pendingShot_ = std::move(path);
    pendingByPlayer_ = byPlayer;
}

void RenderSystem::Render() {
    // Without a main camera the frame is cleared to black and sprites are skipped, but layers
    // still draw.
    Camera* camera = Camera::Main();
    renderer_.BeginFrame(camera ? camera->backgroundColor : Color::Black());
    if (camera) {
        const OrthoProjection view = camera->Projection();
        for (SpriteRenderer* sprite : SpriteRenderer::InDrawingOrder())
            if (hiddenScene_ == nullptr || &sprite->Object().OwnerScene() != hiddenScene_)
                sprite->Draw(renderer_, textures_, view);
    }
    const RenderFrame frame{renderer_, textures_, fonts_};
    for (RenderLayer* layer : Layers())
        layer->Draw(frame);

    if (pendingShot_) {
        if (Screenshot::Save(renderer_, codec_, *pendingShot_)) {
            lastShot_ = pendingShot_;
            playerShotsSaved_ += pendingByPlayer_ ? 1 : 0;
        }
        // Cleared after a failed save too, so it is not tried again every frame.
        pendingShot_.reset();
        pendingByPlayer_ = false;
    }
    renderer_.EndFrame();
    textures_.EndFrame();
}

} // namespace engine
