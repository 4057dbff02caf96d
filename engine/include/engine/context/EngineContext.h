#pragma once

#include "engine/context/CurrentContext.h"

#include <cstdint>

namespace engine {

// The state of one run of the engine, in one object: the clock, input, the scenes and their
// objects, the resource caches, audio, the frame loop's systems, the pending starts and
// destructions of components (and with them the routines), the screen size, the render
// system in use and the platform overrides. The engine's static operations (Time::DeltaTime,
// SceneManager::LoadScene, Resources::Load, AudioEngine::Instance ...) act on the current
// context; each piece keeps its state type private and reaches it through
// Current().State().Get<...>(), except the clock, which is read too often for that. The scenes
// unload first when a context goes.
//
// The executable makes one for the whole run; a test makes a fresh one with one Scope. The
// audio device thread never asks for the current context: it mixes the AudioEngine it was
// opened for.
class EngineContext : public CurrentContext<EngineContext> {
public:
    EngineContext() = default;
    ~EngineContext() = default;

private:
    friend class Time;
    // The game clock. Most components read it in every Update, so it sits here, one load from
    // the current context, rather than behind a look-up in the state set.
    struct Clock {
        double delta = 0.0;
        double sinceStart = 0.0;
        double unscaledDelta = 0.0;
        double unscaledSinceStart = 0.0;
        std::int64_t frames = 0;
        float scale = 1.0f;
    };
    Clock clock_;
};

} // namespace engine
