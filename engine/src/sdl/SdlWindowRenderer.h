#pragma once

#include "engine/render/RenderHost.h"
#include "engine/render/Renderer.h"

#include <memory>

struct SDL_Renderer;

namespace engine {

// The SDL backends over a window's own SDL_Renderer, which the window code owns and which must
// outlive the result. Private to the SDL code (and its tests): no public header names SDL.

// Draws through `renderer`.
std::unique_ptr<Renderer> CreateSdlRenderer(SDL_Renderer* renderer);
// The app's drawing over its window's renderer; null for a null renderer.
std::unique_ptr<RenderHost> CreateSdlRenderHost(SDL_Renderer* renderer);

} // namespace engine
