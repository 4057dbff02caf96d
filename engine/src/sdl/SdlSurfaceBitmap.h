#pragma once

#include "engine/render/Bitmap.h"

#include <SDL.h>

#include <optional>

namespace engine::sdl {

// Takes ownership of the surface (null gives none) and copies it into an RGBA bitmap.
std::optional<Bitmap> BitmapFromSurface(SDL_Surface* surface);

} // namespace engine::sdl
