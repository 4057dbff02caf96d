#include "sdl/SdlWindow.h"

#include "engine/platform/Log.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine::sdl {

SdlWindow::~SdlWindow() {
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height) {
    SDL_Window* window = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
    if (window == nullptr) {
        Log::Error(std::string("No window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() +
                     "); drawing in software");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        // The dummy video driver gives no window surface for SDL's own software renderer; a
        // surface renderer of our own keeps the loop and screenshots working there.
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        if (surface != nullptr) {
            renderer = SDL_CreateSoftwareRenderer(surface);
        }
    }
    if (renderer == nullptr) {
        Log::Error(std::string("No renderer at all: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    SDL_RendererInfo info{};
    bool vsync =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    Log::Plain(std::string("Renderer: ") + (info.name != nullptr ? info.name : "unknown") +
               (vsync ? " with vsync" : " without vsync"));
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer, vsync));
}

void SdlWindow::ToggleFullscreen() {
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning(std::string("Fullscreen toggle refused: ") + SDL_GetError());
    }
}

void SdlWindow::SetIconFromSvg(const std::filesystem::path& file, int size) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    SDL_Surface* icon = rw != nullptr ? IMG_LoadSizedSVG_RW(rw, size, size) : nullptr;
    if (rw != nullptr) {
        SDL_RWclose(rw);
    }
    if (icon == nullptr) {
        Log::Warning("No window icon from " + file.string() + ": " + SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

} // namespace engine::sdl
