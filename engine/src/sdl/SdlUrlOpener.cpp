/*
 * Installs an opener that hands URLs to SDL_OpenURL, logging a warning and returning false when
 * SDL reports an error.
 */
#include "engine/platform/Log.h"
#include "engine/platform/UrlOpener.h"
#include "sdl/SdlApplication.h"

#include <SDL.h>

namespace engine::sdl {

void InstallSdlUrlOpener() {
    UrlOpener::SetOpener([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) {
            Log::Warning(std::string("UrlOpener: ") + SDL_GetError());
            return false;
        }
        return true;
    });
}

} // namespace engine::sdl
