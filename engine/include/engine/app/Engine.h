#pragma once

#include "engine/app/EngineSystem.h"

#include <functional>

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
    // Withdraws a request to quit before the loop sees it (a soak plays on past the game's Quit).
    static void CancelQuit();

    // Called once when the application ends, however it ends (its window closed, Quit, the
    // frame budget spent), while its scenes are still loaded: the last moment to keep what
    // would otherwise be lost. Listeners run in the order they were added.
    static int AddShutdownListener(std::function<void()> listener);
    static void RemoveShutdownListener(int id);
    // Runs the shutdown listeners, once per run: the app calls it as it ends (tests too).
    static void Shutdown();
    // Clears the quit request and removes every system (tests).
    static void Reset();
};

} // namespace engine
