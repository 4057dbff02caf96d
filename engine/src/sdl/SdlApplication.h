#pragma once

#include "engine/app/EngineSystem.h"
#include "sdl/SdlEventListener.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;

namespace engine::sdl {

class SdlWindow;

// The desktop app: SDL started, one window with its renderer, and the main loop. Only one
// exists at a time; the SDL backends of the engine (render, input, audio) reach it through
// Current() while it runs.
//
// Environment: DOORSWORTH_FRAMES=N runs N frames and quits with status 0;
// DOORSWORTH_SCREENSHOT=FILE saves the last frame as a PNG when it quits that way.
class SdlApplication {
public:
    struct Settings {
        std::string title = "Doorsworth";
        int width = 1280;
        int height = 720;
    };

    SdlApplication();
    ~SdlApplication();
    SdlApplication(const SdlApplication&) = delete;
    SdlApplication& operator=(const SdlApplication&) = delete;

    // Starts SDL and opens the window and renderer (falling back to the software renderer);
    // false (logged) when no window can be had at all.
    bool Open(const Settings& settings);
    // Runs frames until the window closes, Engine::Quit, or the frame budget ends; the exit
    // status.
    int Run();

    SDL_Window* Window() const;
    SDL_Renderer* Renderer() const;
    // Listeners are not owned and must be removed before they are destroyed.
    void AddEventListener(SdlEventListener& listener);
    void RemoveEventListener(SdlEventListener& listener);

    // The running app, or null (tests, tools).
    static SdlApplication* Current();

private:
    void PollEvents();
    void SaveScreenshot(const std::string& file);

    std::unique_ptr<SdlWindow> window_;
    std::vector<SdlEventListener*> listeners_;
    bool quit_ = false;
};

} // namespace engine::sdl
