/*
 * Keeps the hub in the current GameServices; a reset move-assigns a fresh hub into the same
 * object, so references to it stay valid.
 */
#include "core/GameEventManager.h"

#include "core/GameServices.h"

namespace doorsworth {

GameEventManager& GameEventManager::Instance() {
    return GameServices::Current().State().Get<GameEventManager>(
        [] { return std::unique_ptr<GameEventManager>(new GameEventManager()); });
}

void GameEventManager::ResetInstance() {
    Instance() = GameEventManager();
}

} // namespace doorsworth
