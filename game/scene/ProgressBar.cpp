/*
 * Turns game events into a display of one campaign floor: two image fills, a slider and a goal
 * icon. Awake subscribes the handlers; the scene-loaded event runs Init, which reads the floor's
 * room count and the furthest room saved, and the later door and room events change the counters
 * and redraw through UpdateProgressBar. The fills divide by the count that Init stored, so Init
 * has to run before they mean anything.
 */
#include "scene/ProgressBar.h"

#include "core/GameEventManager.h"
#include "model/Game.h"
#include "model/GameProgression.h"
#include "model/Level.h"
#include "scene/GameController.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace doorsworth {

// The early return comes before any subscription, so a bar about to be destroyed gets no events.
void ProgressBar::Awake() {
    const auto& progression = GameProgression::Instance();
    if (progression.IsInfiniteMode() || progression.IsChallengeMode()) {
        engine::GameObject::Destroy(Object());
        return;
    }
    auto& hub = GameEventManager::Instance();
    connections_.Add(hub.OnGameSceneLoaded.Subscribe(this, &ProgressBar::Init));
    connections_.Add(hub.OnCurrentRoomTransitionCompleted.Subscribe(
        this, &ProgressBar::OnCurrentRoomTransitionCompleted));
    connections_.Add(
        hub.OnCorrectDoorSelected.Subscribe(this, &ProgressBar::OnCorrectDoorSelected));
}

void ProgressBar::OnDestroy() {
    connections_.Clear();
}

// Asks the controller's game, or the global current game when no controller is set. The result is
// null without a game, and both callers handle that.
const Level* ProgressBar::CurrentLevel() const {
    const Game* game = ctrl ? ctrl->Game() : Game::CurrentGame();
    return game != nullptr ? game->CurrentLevel() : nullptr;
}

void ProgressBar::Init() {
    const Level* level = CurrentLevel();
    numberOfRoomsForThisLevel = level != nullptr ? static_cast<int>(level->Rooms().size()) : 0;
    currentMaxRoom = GameProgression::Instance().CurrentGameInfo().MaxRoomReached;
    if (iconDora) {
        const auto* bar = Object().GetComponent<engine::RectTransform>();
        const auto frame = bar != nullptr ? bar->Frame() : std::nullopt;
        // Half the bar's width as an offset: a frame 400 wide puts the icon at x = 200, and a bar
        // without a frame leaves it at 0.
        const float halfWidth = frame ? frame->local.w / 2.0f : 0.0f;
        if (auto* icon = iconDora->GetComponent<engine::RectTransform>()) {
            icon->SetAnchoredPosition({halfWidth, 0.0f});
        } else {
            iconDora->GetTransform().SetLocalPosition({halfWidth, 0.0f});
        }
    }
    UpdateProgressBar();
}

void ProgressBar::UpdateProgressBar() {
    const Level* level = CurrentLevel();
    // A floor without rooms would divide by zero; it shows as empty.
    const float rooms = static_cast<float>(std::max(1, numberOfRoomsForThisLevel));
    // A floor other than the furthest one unlocked stays full. On the furthest, room 5 of 20 gives
    // 0.25.
    float fill = 1.0f;
    if (level != nullptr &&
        level->ID() == GameProgression::Instance().CurrentGameInfo().MaxLevelId) {
        fill = static_cast<float>(currentMaxRoom) / rooms;
    }
    if (progressBarFill) {
        progressBarFill->SetFillAmount(fill);
    }
    const float current = static_cast<float>(currentRoom) / rooms;
    if (progressBarCurrent) {
        progressBarCurrent->SetFillAmount(current);
    }
    if (sliderDidoz) {
        sliderDidoz->SetValue(current);
    }
}

void ProgressBar::OnCorrectDoorSelected(Door, int) {
    ++currentRoom;
    // A restart sets currentRoom to 0 but leaves the maximum: with 7 reached, the next run raises
    // it at its eighth door.
    currentMaxRoom = std::max(currentMaxRoom, currentRoom);
    UpdateProgressBar();
}

void ProgressBar::OnCurrentRoomTransitionCompleted(int roomID) {
    if (roomID == 0) {
        currentRoom = 0;
        UpdateProgressBar();
    }
}

void ProgressBar::Describe(engine::TypeBuilder<ProgressBar> type) {
    type.Field("ctrl", &ProgressBar::ctrl)
        .Field("progressBarFill", &ProgressBar::progressBarFill)
        .Field("progressBarCurrent", &ProgressBar::progressBarCurrent)
        .Field("sliderDidoz", &ProgressBar::sliderDidoz)
        .Field("iconDora", &ProgressBar::iconDora);
}

} // namespace doorsworth
