/*
 * Rewrites its text on every frame from the level's present state, so room changes and restarts
 * show without any event subscription. When there is no text component, level or room to read, the
 * last text simply stays.
 */
#include "scene/DebugText.h"

#include "model/Game.h"
#include "model/Level.h"
#include "model/Room.h"
#include "scene/GameController.h"

#include "engine/core/GameObject.h"
#include "engine/data/ComponentRegistry.h"

#include <string>

namespace doorsworth {

void DebugText::Start() {
    text = Object().GetComponent<engine::Text>();
}

void DebugText::Update() {
    if (!text) {
        return;
    }
    // A controller that is set decides alone, even while its game is still null; the process-wide
    // game serves only when there is none.
    const Game* game = ctrl ? ctrl->Game() : Game::CurrentGame();
    const Level* level = game != nullptr ? game->CurrentLevel() : nullptr;
    switch (mode) {
    case DebugMode::Current:
        if (level != nullptr && level->CurrentRoom() != nullptr) {
            text->text = "Current: " + std::to_string(level->CurrentRoom()->ID() + 1);
        }
        break;
    case DebugMode::Best:
        if (level != nullptr) {
            text->text = "Best: " + std::to_string(level->MaxRoomReached() + 1);
        }
        break;
    case DebugMode::BossCurent:
        text->text = "Current: TODO";
        break;
    case DebugMode::BossBest:
        text->text = "Best: TODO";
        break;
    }
}

void DebugText::Describe(engine::TypeBuilder<DebugText> type) {
    type.Field("ctrl", &DebugText::ctrl).Field("mode", &DebugText::mode);
}

} // namespace doorsworth
