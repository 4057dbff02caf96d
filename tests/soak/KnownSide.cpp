/*
 * Works out from the live scene which side the next press should take and whether the player has
 * been past that spot before. Now picks the reader by the active scene's name: InRoom looks at the
 * level and the running door animation, InBossFight at the boss's step sequence. InRoom changes
 * nothing, while InBossFight keeps bestStep_ from call to call, so NewFight has to run between two
 * fights.
 */
#include "soak/KnownSide.h"

#include "boss/Boss.h"
#include "boss/BossFightController.h"
#include "core/Constants.h"
#include "core/Door.h"
#include "core/Step.h"
#include "model/Level.h"
#include "model/Room.h"
#include "scene/GameController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>

namespace doorsworth::soak {

namespace {
// Both scene drivers sit on the object of this name.
constexpr const char* DRIVER_OBJECT = "Scene";
} // namespace

std::optional<KnownSide::Answer> KnownSide::Now() {
    const std::string scene = engine::SceneManager::ActiveSceneName();
    if (scene == Constants::SceneGame) {
        return InRoom();
    }
    if (scene == Constants::SceneBossFight) {
        return InBossFight();
    }
    return std::nullopt;
}

std::optional<KnownSide::Answer> KnownSide::InRoom() const {
    engine::GameObject* holder = engine::GameObject::Find(DRIVER_OBJECT);
    auto* controller = holder != nullptr ? holder->GetComponent<GameController>() : nullptr;
    if (controller == nullptr || !controller->ProcessInputs() || controller->Level() == nullptr ||
        controller->QueuedChoices() > 0) {
        return std::nullopt;
    }
    const Level& level = *controller->Level();
    const Room* room = level.CurrentRoom();
    if (room == nullptr) {
        return std::nullopt;
    }
    auto* animator = holder->GetComponent<engine::Animator>();
    const std::string running = animator != nullptr ? animator->CurrentStateName(0) : "";
    if (running == Constants::LEFT_DOOR_ANIM || running == Constants::RIGHT_DOOR_ANIM) {
        room = level.NextRoom();
        if (room == nullptr) {
            return std::nullopt; // the last door of the floor is opening
        }
    }
    // With MaxRoomReached at 7, room 6 is remembered and room 7 still counts as new.
    const bool remembered =
        level.ID() == Constants::SUPER_LEVEL_ID || room->ID() < level.MaxRoomReached();
    return Answer{room->GetValidDoor() == Door::Left, remembered};
}

std::optional<KnownSide::Answer> KnownSide::InBossFight() {
    engine::GameObject* holder = engine::GameObject::Find(DRIVER_OBJECT);
    auto* fight = holder != nullptr ? holder->GetComponent<BossFightController>() : nullptr;
    if (fight == nullptr || fight->Boss() == nullptr || fight->Leaving()) {
        return std::nullopt;
    }
    const auto& steps = fight->Boss()->Sequence();
    const int index = fight->Boss()->CurrentSequenceIndex();
    // Keeps the lookup below in bounds, for instance when the index equals the number of steps.
    if (index < 0 || index >= static_cast<int>(steps.size())) {
        return std::nullopt;
    }
    // Compared before bestStep_ is raised, so a step met for the first time is new, and stays new
    // while the fight waits on it, since 3 < 3 is false. After a fall from step 3 back to 1, 1 < 3
    // makes it remembered.
    const bool remembered = index < bestStep_;
    bestStep_ = std::max(bestStep_, index);
    return Answer{steps[static_cast<std::size_t>(index)] == Step::Left, remembered};
}

} // namespace doorsworth::soak
