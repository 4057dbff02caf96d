#pragma once

#include "core/GameServices.h"

#include "engine/context/EngineContext.h"

#include <optional>

namespace doorsworth::testing {

// A fresh engine context and fresh game services, current while it lives: what a test of the
// game starts from, in one line (a fixture member, or a local). Nothing a test changes in the
// engine or the game outlives it. When it goes the scenes unload first (their components still
// reach the services), then the services go, then the engine's state.
class FreshState {
public:
    FreshState() { Start(); }
    ~FreshState() { Stop(); }
    FreshState(const FreshState&) = delete;
    FreshState& operator=(const FreshState&) = delete;

    // A new start of the program: fresh game services, which read the store back from its
    // files, and the clock from zero. The rest of the engine's state stays (the platform, the
    // data folder and the services a test installed stand for the machine; scenes stay open).
    void Restart();

private:
    void Start();
    void Stop();

    std::optional<engine::EngineContext::Scope> engine_;
    std::optional<GameServices::Scope> services_;
};

} // namespace doorsworth::testing
