#pragma once

#include "engine/app/EngineSystem.h"

namespace engine {

// The frame loop shared by the app and the headless harness. Main thread only.
class Engine {
public:
    // Registers a system; the caller keeps ownership and removes it before destroying it.
    // Lower orders run first (input -100, animation 0, audio 50, render 100 are good choices).
    static void AddSystem(EngineSystem& system, int order = 0);
    static void RemoveSystem(EngineSystem& system);

    // One whole frame: Time::BeginFrame(realSeconds), then the steps listed in EngineSystem.
    // `render` is false for headless steps that need no drawing.
    static void Frame(double realSeconds, bool render = true);

    // The game asks to end (a quit button). The app's loop stops after the current frame.
    static void Quit();
    static bool QuitRequested();
    // Clears the quit request and removes every system (tests).
    static void Reset();
};

} // namespace engine
