#pragma once

#include "engine/render/FontBackend.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderHost.h"
#include "engine/render/Renderer.h"

#include <memory>

struct SDL_Renderer;

namespace engine {

// Factories of the SDL backends (built in engine_sdl). The caller owns what they return.

// Draws through an SDL_Renderer that the window code owns; the renderer must outlive the result.
std::unique_ptr<Renderer> CreateSdlRenderer(SDL_Renderer* renderer);
// A software renderer drawing into its own w x h surface, no window: screenshot tests,
// benchmarks and the harness.
std::unique_ptr<Renderer> CreateOffscreenSdlRenderer(PixelSize size);
// SDL2_image: SVG through nanosvg at the asked size, PNG, PNG writing.
std::unique_ptr<ImageCodec> CreateSdlImageCodec();
// SDL_ttf with HarfBuzz shaping.
std::unique_ptr<FontBackend> CreateSdlTextBackend();

// The app's drawing over its window's renderer (which must outlive the host), or an offscreen
// software one of the given size for screenshot tests; null when SDL refuses.
std::unique_ptr<RenderHost> CreateSdlRenderHost(SDL_Renderer* renderer);
std::unique_ptr<RenderHost> CreateOffscreenRenderHost(PixelSize size);

} // namespace engine
