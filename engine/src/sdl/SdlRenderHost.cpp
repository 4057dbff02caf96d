/*
 * Assembles a RenderHost from a renderer, an image codec and a text backend, either around a
 * renderer the caller passes in or around a new offscreen one.
 */
#include "engine/sdl/SdlRenderBackend.h"
#include "sdl/SdlWindowRenderer.h"

namespace engine {

std::unique_ptr<RenderHost> CreateSdlRenderHost(SDL_Renderer* renderer) {
    if (!renderer)
        return nullptr;
    return std::make_unique<RenderHost>(CreateSdlRenderer(renderer), CreateSdlImageCodec(),
                                        CreateSdlTextBackend());
}

std::unique_ptr<RenderHost> CreateOffscreenRenderHost(PixelSize size) {
    auto renderer = CreateOffscreenSdlRenderer(size);
    // Null here means the offscreen renderer could not be made.
    if (!renderer)
        return nullptr;
    return std::make_unique<RenderHost>(std::move(renderer), CreateSdlImageCodec(),
                                        CreateSdlTextBackend());
}

} // namespace engine
