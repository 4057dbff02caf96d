/*
 * Builds the engine context before the game services that run on it; a restart replaces only the
 * services and resets the clock.
 */
#include "support/FreshState.h"

#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace doorsworth::testing {

void FreshState::Start() {
    engine_.emplace();
    services_.emplace();
}

void FreshState::Stop() {
    engine::SceneManager::Reset();
    services_.reset();
    engine_.reset();
}

void FreshState::Restart() {
    services_.reset();
    services_.emplace();
    engine::Time::Reset();
}

} // namespace doorsworth::testing
