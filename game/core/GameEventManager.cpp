#include "core/GameEventManager.h"

namespace doorsworth {

GameEventManager& GameEventManager::Instance() {
    static GameEventManager* const instance = new GameEventManager();
    return *instance;
}

void GameEventManager::ResetInstance() {
    Instance() = GameEventManager();
}

} // namespace doorsworth
