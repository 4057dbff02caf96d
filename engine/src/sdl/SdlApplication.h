#pragma once

#include "engine/sdl/Application.h"
#include "sdl/SdlEventListener.h"

#include <filesystem>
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
class SdlApplication {
public:
    SdlApplication();
    ~SdlApplication();
    SdlApplication(const SdlApplication&) = delete;
    SdlApplication& operator=(const SdlApplication&) = delete;

    // Starts SDL and opens the window and renderer (falling back to the software renderer),
    // with the settings' window class and the icon from `assets`; false (logged) when no
    // window can be had at all.
    bool Open(const AppSettings& settings, const std::filesystem::path& assets);
    // Runs frames until the window closes, Engine::Quit, or `frameBudget` frames have run
    // (0: no budget); saves the last frame to `screenshot` when the budget ends and it is set.
    // The exit status.
    int Run(long frameBudget, const std::string& screenshot);

    SDL_Window* Window() const;
    SDL_Renderer* Renderer() const;
    // Listeners are not owned and must be removed before they are destroyed.
    void AddEventListener(SdlEventListener& listener);
    void RemoveEventListener(SdlEventListener& listener);

    // The running app, or null (tests, tools).
    static SdlApplication* Current();

private:
    // The loop's own frame deadline step.
    double FramePeriodSeconds() const;
    void PollEvents();
    bool SaveScreenshot(const std::string& file);

    std::unique_ptr<SdlWindow> window_;
    std::vector<SdlEventListener*> listeners_;
    bool sdlStarted_ = false;
    bool quit_ = false;
};

// Makes SystemLanguage read SDL_GetPreferredLocales.
void InstallSdlSystemLanguage();
// Makes UrlOpener hand addresses to SDL_OpenURL.
void InstallSdlUrlOpener();

} // namespace engine::sdl
