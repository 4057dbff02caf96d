#include <SDL.h>

namespace engine::sdl {

// The SDL version the engine runs against, for the start-up log line.
int LinkedSdlVersion() {
    SDL_version v;
    SDL_GetVersion(&v);
    return SDL_VERSIONNUM(v.major, v.minor, v.patch);
}

} // namespace engine::sdl
