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
