#pragma once

#include "engine/platform/GameWindow.h"
#include "sdl/WindowPlacement.h"

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine::sdl {

// One window and its renderer: accelerated with vsync when the system gives it, else software.
// Owns both; destroys them in the right order. It is the GameWindow's backend while it lives.
//
// It keeps its own record of where it stood when not fullscreen, so that leaving fullscreen puts
// it back there even without a window manager to do so, and so that the place can be
// remembered for the next run.
class SdlWindow : public GameWindow::Backend {
public:
    ~SdlWindow() override;

    // Null (logged) when no window can be made at all. Opens at `placement`, fullscreen when it
    // says so (its rect is then where leaving fullscreen goes).
    static std::unique_ptr<SdlWindow> Open(const std::string& title,
                                           const WindowPlacement& placement);

    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    // Whether presenting waits for the display; when not, the loop caps its own frame rate.
    bool HasVsync() const override { return vsync_; }
    bool SetVsync(bool vsync) override;

    bool IsFullscreen() const override;
    bool SetFullscreen(bool fullscreen) override;
    void ToggleFullscreen();
    // Where the window stands when not fullscreen, and whether it is fullscreen now.
    WindowPlacement Placement() const;
    // Follows moves and resizes while windowed.
    void OnSdlEvent(const SDL_Event& event);
    // Draws the SVG at `size` x `size` as the window's icon; a file that does not load is
    // logged and leaves SDL's default.
    void SetIconFromSvg(const std::filesystem::path& file, int size);

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer, bool vsync, WindowRect windowed)
        : window_(window), renderer_(renderer), vsync_(vsync), windowed_(windowed) {}
    // Whether presenting can wait for the display at all (SDL's software renderer never does).
    bool CanVsync() const;

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool vsync_;
    WindowRect windowed_;
};

} // namespace engine::sdl
