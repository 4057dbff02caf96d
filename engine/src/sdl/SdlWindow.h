#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine::sdl {

// One window and its renderer: accelerated with vsync when the system gives it, else software.
// Owns both; destroys them in the right order.
class SdlWindow {
public:
    ~SdlWindow();

    // Null (logged) when no window can be made at all.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height);

    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    // Whether presenting waits for the display; when not, the loop caps its own frame rate.
    bool HasVsync() const { return vsync_; }

    void ToggleFullscreen();
    // Draws the SVG at `size` x `size` as the window's icon; a file that does not load is
    // logged and leaves SDL's default.
    void SetIconFromSvg(const std::filesystem::path& file, int size);

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer, bool vsync)
        : window_(window), renderer_(renderer), vsync_(vsync) {}

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool vsync_;
};

} // namespace engine::sdl
