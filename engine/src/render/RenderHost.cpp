/*
 * Ties a renderer, an image codec and a font backend to the engine for the lifetime of one object.
 * Construction makes the codec and fonts current, then builds the render system on all three and
 * registers it; destruction undoes this.
 */
#include "engine/render/RenderHost.h"

#include "engine/app/Engine.h"
#include "engine/render/HeadlessFontBackend.h"
#include "engine/render/HeadlessImageCodec.h"
#include "engine/render/HeadlessRenderer.h"
#include "render/PictureHeap.h"

namespace engine {

RenderHost::RenderHost(std::unique_ptr<Renderer> renderer, std::unique_ptr<ImageCodec> codec,
                       std::unique_ptr<FontBackend> fonts)
    : renderer_(std::move(renderer)), codec_(std::move(codec)), fonts_(std::move(fonts)) {
    // Before any picture is made: pictures are most of what a game allocates.
    KeepLargeBlocksOffTheHeap();
    ImageCodec::SetCurrent(codec_.get());
    FontBackend::SetCurrent(fonts_.get());
    system_ = std::make_unique<RenderSystem>(*renderer_, *codec_, *fonts_);
    Engine::AddSystem(*system_, SYSTEM_ORDER);
}

RenderHost::~RenderHost() {
    // The system refers to the renderer, codec and fonts, so it is unregistered first and
    // destroyed while they still exist.
    Engine::RemoveSystem(*system_);
    system_.reset();
    ImageCodec::SetCurrent(nullptr);
    FontBackend::SetCurrent(nullptr);
}

std::unique_ptr<RenderHost> RenderHost::Headless(PixelSize output) {
    return std::make_unique<RenderHost>(std::make_unique<HeadlessRenderer>(output),
                                        std::make_unique<HeadlessImageCodec>(),
                                        std::make_unique<HeadlessFontBackend>());
}

} // namespace engine
