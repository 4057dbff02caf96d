#pragma once

#include "engine/core/StateSet.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// The state of one run of the engine, in one object: the clock, input, the scenes and their
// objects, the resource caches, audio, the frame loop's systems, the pending starts and
// destructions of components (and with them the routines), the screen size and the platform
// overrides. The engine's static operations (Time::DeltaTime, SceneManager::LoadScene,
// Resources::Load, AudioEngine::Instance ...) act on the current context; each piece keeps its
// state type private and reaches it through Current().State().
//
// The executable makes one for the whole run; a test makes a fresh one with one Scope. Code
// that runs without one made (tools, benchmarks) gets the process's own, which is never
// destroyed. Main thread only; the audio device thread reaches only the AudioEngine it was
// opened for.
class EngineContext {
public:
    EngineContext() = default;
    // Runs the teardown steps (the scenes unload first: their components may still use
    // anything else), then destroys the state, last made first. The context is current
    // while this runs.
    ~EngineContext();
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    static EngineContext& Current();
    StateSet& State() { return state_; }

    // A step for the destructor, before any state goes; the last added runs first.
    void AtTeardown(std::function<void()> step) { teardown_.push_back(std::move(step)); }

    // A fresh context, current while the scope lives; the previous one is current again after.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        EngineContext& Context() { return *context_; }

    private:
        std::unique_ptr<EngineContext> context_;
        EngineContext* previous_;
    };

private:
    static EngineContext*& CurrentSlot();

    std::vector<std::function<void()>> teardown_;
    StateSet state_;
};

} // namespace engine
