/*
 * Awake finds the renderer and sets the unflipped, left-pointing state; Start then reads the
 * current room once and flips the picture for a right door.
 */
#include "scene/Hint.h"

#include "model/Game.h"
#include "model/Level.h"
#include "model/Room.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace doorsworth {

void Hint::Awake() {
    spriteRenderer = Object().GetComponent<engine::SpriteRenderer>();
    if (!spriteRenderer) {
        engine::Log::Warning("Hint: no SpriteRenderer on " + Object().Name());
        return;
    }
    spriteRenderer->flipX = false;
}

void Hint::Start() {
    const Game* game = Game::CurrentGame();
    const Level* level = game != nullptr ? game->CurrentLevel() : nullptr;
    const Room* room = level != nullptr ? level->CurrentRoom() : nullptr;
    // Without a renderer or a current room the picture keeps the direction set in Awake.
    if (!spriteRenderer || room == nullptr) {
        return;
    }
    if (room->GetValidDoor() == Door::Right) {
        spriteRenderer->flipX = true;
    }
}

} // namespace doorsworth
