#pragma once

#include "engine/render/FontBackend.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderHost.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace engine {

// Factories of the SDL backends (built in engine_sdl). The caller owns what they return. Those
// over a window's own renderer are in the SDL code's private sdl/SdlWindowRenderer.h.

// A software renderer drawing into its own w x h surface, no window: screenshot tests,
// benchmarks and the harness.
std::unique_ptr<Renderer> CreateOffscreenSdlRenderer(PixelSize size);
// SDL2_image: SVG through nanosvg at the asked size, PNG, PNG writing.
std::unique_ptr<ImageCodec> CreateSdlImageCodec();
// SDL_ttf with HarfBuzz shaping.
std::unique_ptr<FontBackend> CreateSdlTextBackend();

// An offscreen software drawing of the given size for screenshot tests; null when SDL refuses.
std::unique_ptr<RenderHost> CreateOffscreenRenderHost(PixelSize size);

} // namespace engine
