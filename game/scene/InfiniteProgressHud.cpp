/*
 * Keeps its own two counters and writes them to the texts whenever they change. Correct choices
 * raise them at once, ahead of the level's own move, and the scene's loading or a return to room 0
 * sets them back from the level.
 */
#include "scene/InfiniteProgressHud.h"

#include "core/GameEventManager.h"
#include "model/Game.h"
#include "model/GameProgression.h"
#include "model/Level.h"
#include "scene/GameController.h"

#include "engine/core/GameObject.h"
#include "engine/data/ComponentRegistry.h"

#include <algorithm>

namespace doorsworth {

// 999 is still shown as "999"; 1000 is the first to become "999+".
std::string InfiniteProgressHud::Score(int rooms) {
    return rooms >= 1000 ? std::string("999+") : std::to_string(rooms);
}

void InfiniteProgressHud::Awake() {
    const auto& progression = GameProgression::Instance();
    // Leaves before subscribing, so the object being destroyed receives no hub events.
    if (!progression.IsInfiniteMode() && !progression.IsChallengeMode()) {
        engine::GameObject::Destroy(Object());
        return;
    }
    auto& hub = GameEventManager::Instance();
    connections_.Add(hub.OnGameSceneLoaded.Subscribe(this, &InfiniteProgressHud::Init));
    connections_.Add(
        hub.OnCorrectDoorSelected.Subscribe(this, &InfiniteProgressHud::OnCorrectDoorSelected));
    connections_.Add(hub.OnCurrentRoomTransitionCompleted.Subscribe(
        this, &InfiniteProgressHud::OnCurrentRoomTransitionCompleted));
}

void InfiniteProgressHud::OnDestroy() {
    connections_.Clear();
}

void InfiniteProgressHud::ResetProgress() {
    currentRoom = 0;
    const Game* game = ctrl ? ctrl->Game() : Game::CurrentGame();
    const Level* level = game != nullptr ? game->CurrentLevel() : nullptr;
    // The record is read again from the level, which replaces whatever this run had counted up.
    currentMaxRoom = level != nullptr ? level->MaxRoomReached() : 0;
    UpdateHud();
}

void InfiniteProgressHud::UpdateHud() {
    if (currentScoreText) {
        currentScoreText->text = Score(currentRoom);
    }
    if (bestScoreText) {
        bestScoreText->text = Score(currentMaxRoom);
    }
}

void InfiniteProgressHud::OnCorrectDoorSelected(Door, int) {
    ++currentRoom;
    // With 4 passed and a best of 5, the next correct door gives 5 and 5, and the one after it 6
    // and 6.
    currentMaxRoom = std::max(currentMaxRoom, currentRoom);
    UpdateHud();
}

void InfiniteProgressHud::OnCurrentRoomTransitionCompleted(int roomID) {
    if (roomID == 0) {
        ResetProgress();
    }
}

void InfiniteProgressHud::Describe(engine::TypeBuilder<InfiniteProgressHud> type) {
    type.Field("ctrl", &InfiniteProgressHud::ctrl)
        .Field("currentScoreText", &InfiniteProgressHud::currentScoreText)
        .Field("bestScoreText", &InfiniteProgressHud::bestScoreText);
}

} // namespace doorsworth
