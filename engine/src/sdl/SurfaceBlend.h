#pragma once

#include <SDL.h>

namespace engine::sdl {

// Blends one colour over a rectangle of a 32-bit surface with 8-bit channels, in place: the
// same pixels as SDL's software renderer gives for a filled rectangle in SDL_BLENDMODE_BLEND,
// several times faster (SDL blends pixel by pixel through generic macros; this loop vectorises).
// `area` must lie inside the surface. False, with nothing drawn, for any other pixel layout.
bool BlendFillSurface(SDL_Surface& surface, const SDL_Rect& area, SDL_Color color);

} // namespace engine::sdl
