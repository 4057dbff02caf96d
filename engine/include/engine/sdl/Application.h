#pragma once

#include <functional>
#include <string>

namespace engine {

struct AppSettings {
    std::string title = "Doorsworth";
    int width = 1280;
    int height = 720;
    // The scene loaded first; DOORSWORTH_START_SCENE names one that replaces it a frame later.
    std::string startScene = "Boot";
    // How the desktop knows the window: the X11 WM_CLASS (what a desktop entry's
    // StartupWMClass names), the Wayland app id (the desktop entry's file name without
    // ".desktop") and the name SDL gives the audio stream. Empty leaves SDL's own choice; the
    // SDL_VIDEO_X11_WMCLASS and SDL_VIDEO_WAYLAND_WMCLASS variables still win when set.
    std::string windowClass;
    std::string appId;
    std::string appName;
    // The window's icon: an SVG under the assets folder, drawn at 256 x 256. Empty: none.
    std::string iconFile;
};

// The desktop program (defined by engine_sdl): finds the assets, opens the window with its
// renderer, input and audio, calls `registerTypes` (the game's RegisterGameComponents) after
// the engine's own types, loads the first scene and runs frames until the window closes or
// Engine::Quit. Returns the process's exit status.
//
// Environment: DOORSWORTH_START_SCENE, DOORSWORTH_FRAMES=N (run N frames, then exit 0),
// DOORSWORTH_SCREENSHOT=FILE (with FRAMES: save the last frame as a PNG), DOORSWORTH_ASSETS.
// SDL's dummy or offscreen video driver and dummy audio driver work: what cannot be had falls
// back (software renderer, silent audio) instead of failing.
int RunApplication(const AppSettings& settings, const std::function<void()>& registerTypes);

} // namespace engine
