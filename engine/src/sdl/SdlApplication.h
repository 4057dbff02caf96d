#pragma once

#include "engine/sdl/Application.h"
#include "sdl/SdlEventListener.h"
#include "sdl/WindowPlacement.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;

namespace engine::sdl {

class SdlWindow;

// How the main loop keeps time (replays and soaks step a fixed time, as fast as they can).
struct LoopTiming {
    // Above 0: every frame moves the clock on by this much, whatever the real time did.
    double fixedStep = 0.0;
    // Frames follow each other at once, without waiting for their deadline.
    bool unpaced = false;
};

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
    int Run(long frameBudget, const std::string& screenshot, LoopTiming timing = {});

    SDL_Window* Window() const;
    SDL_Renderer* Renderer() const;
    // Listeners are not owned and must be removed before they are destroyed.
    void AddEventListener(SdlEventListener& listener);
    void RemoveEventListener(SdlEventListener& listener);

    // The running app, or null (tests, tools).
    static SdlApplication* Current();

private:
    // The remembered place when it still fits a display, else about 80 % of the first display
    // at 16:9, centred. Remembered in the data folder's window.txt when the app ends.
    static WindowPlacement InitialPlacement(const AppSettings& settings);
    static std::filesystem::path PlacementFile();
    void RememberPlacement();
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
