#include "engine/render/RenderSystem.h"

#include "engine/core/EngineContext.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <cmath>

namespace engine {

namespace {

// The render system installed in the current engine context.
struct CurrentRenderSystem {
    RenderSystem* system = nullptr;
};
RenderSystem*& Installed() {
    return EngineContext::Current().State().Get<CurrentRenderSystem>().system;
}

} // namespace

RenderSystem::RenderSystem(Renderer& renderer, ImageCodec& codec, FontBackend& fonts)
    : renderer_(renderer), codec_(codec), fonts_(fonts), textures_(renderer, codec),
      previous_(Installed()) {
    Installed() = this;
    Screen::SetSize(renderer_.OutputSize());
}

RenderSystem::~RenderSystem() {
    if (Installed() == this)
        Installed() = previous_;
}

RenderSystem* RenderSystem::Current() {
    return Installed();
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
    VerticalLayoutGroup::ArrangeAll();
}

void RenderSystem::RequestScreenshot(std::filesystem::path path) {
    pendingShot_ = std::move(path);
}

void RenderSystem::Render() {
    Camera* camera = Camera::Main();
    renderer_.BeginFrame(camera ? camera->backgroundColor : Color::Black());
    if (camera) {
        const OrthoProjection view = camera->Projection();
        for (SpriteRenderer* sprite : SpriteRenderer::InDrawingOrder())
            sprite->Draw(renderer_, textures_, view);
    }
    for (Canvas* canvas : Canvas::InDrawingOrder()) {
        UiDrawContext context{renderer_, textures_, fonts_, canvas->ScaleFactor()};
        std::optional<RectF> clip;
        for (const UiItem& item : CollectUi(*canvas)) {
            if (item.clip != clip) {
                renderer_.SetClip(item.clip);
                clip = item.clip;
            }
            if (item.clip && (item.clip->w <= 0.0f || item.clip->h <= 0.0f))
                continue;
            item.graphic->DrawUi(context, item.frame);
        }
        if (clip)
            renderer_.SetClip(std::nullopt);
    }

    if (Input::GetKeyDown(Key::F12) && !pendingShot_)
        pendingShot_ =
            Screenshot::NextPath(Platform::DataFolder() / "Screenshots", Time::LocalNow());
    if (pendingShot_) {
        if (Screenshot::Save(renderer_, codec_, *pendingShot_))
            lastShot_ = pendingShot_;
        pendingShot_.reset();
    }
    renderer_.EndFrame();
    textures_.EndFrame();
}

} // namespace engine
