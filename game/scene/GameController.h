#pragma once

#include "core/Door.h"
#include "core/EventConnection.h"
#include "input/DefaultMenuSource.h"
#include "scene/GameTimer.h"
#include "scene/RoomSoundStage.h"
#include "services/RoomFacts.h"

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/routine/Routine.h"

#include <deque>
#include <memory>
#include <string>

namespace doorsworth {

class Game;
class Level;
class RoomResources;
class RoomView;
class VisualTimer;

// The driver of the room scene, on its "Scene" object. It builds the game from the current
// game info, queues the player's left and right commands and takes at most one per frame,
// tests each against the room, starts the door animations of the object's animator and lets
// the level move on when a door state ends. A choice made while a door still opens is meant
// for the next room: it cuts that animation short, so a player who knows the path need not
// wait. It redraws the room at every transition, runs the challenge countdown, stops the game
// clock for the pause menu and saves the progress when the scene ends.
//
// The references are set up with the scene and point into it. The game belongs to the process
// (Game::Start) and outlives the scene; the level is one of its floors.
class GameController : public engine::Component,
                       public RoomFactsProvider,
                       public DefaultMenuSource {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<GameController> type);

    static constexpr const char* WRONG_DOOR_ANIM_SUFFIX = "Wrong";
    static constexpr const char* IDLE_ANIM = "Idle";
    static constexpr const char* ROOM_VIEW_PATH = "Rooms/ManorRoom";
    static constexpr const char* DIDOZ_PATH = "Didoz";

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SelectDoor(Door door);
    bool IsLastRoom() const;
    // The level, the figures in view and the resource table's counts, for the achievements.
    RoomFacts CurrentRoomFacts() const override;
    static void StopTime();
    static void ResumeTime();

    // Hub handlers.
    void OnLeftDoorSelected();
    void OnRightDoorSelected();
    void OnCurrentRoomTransition(int roomID);
    // Prepares the pictures of the room past the right door.
    void PrepareNextRoom();
    void OnLevelCompleted(int levelID);
    void OnAnimationCompleted(const std::string& animName);
    void OnPauseMenuOpened();
    void OnPauseMenuClosed();
    void OnChallengeModeTimerFinished();
    void RestartChallengeTimer();

    // Called by the room's animation events.
    void TriggerDidozFootstep();
    void TriggerOpenDoor();
    void TriggerDidozAfraid();
    // At the end of a wrong-door animation: back to the floor's first room.
    void OnWrongDoorSelected();
    void OnCorrectDoorSelected();

    doorsworth::Game* Game() const { return game; }
    RoomView* CurrentRoomView() const { return currentRoomView.Get(); }
    engine::GameObject* DefaultMenu() const override { return defaultMenu.Get(); }
    doorsworth::Level* Level() const { return level; }
    GameTimer* Timer() const { return timer.get(); }
    bool ProcessInputs() const { return processInputs; }
    std::size_t QueuedChoices() const { return inputQueue.size(); }

    engine::Weak<RoomResources> roomResources;
    engine::Weak<engine::GameObject> HUD;
    engine::Weak<VisualTimer> visualTimer;
    engine::Weak<engine::GameObject> defaultMenu;

private:
    void Subscribe();
    engine::Routine ShowWhenPrepared();
    void ShowWorld();
    void PlayFromStart(const std::string& state);
    void GiveTimerToView();

    doorsworth::Game* game = nullptr;
    engine::Weak<RoomView> currentRoomView;
    doorsworth::Level* level = nullptr;
    std::deque<Door> inputQueue;
    engine::Weak<engine::Animator> animator;
    bool processInputs = true;
    // A room was entered and the one after it is still to be prepared (once this one is at rest).
    bool nextRoomWaiting = false;
    std::unique_ptr<GameTimer> timer;
    // Where the room's sounds come from, published while the controller runs.
    RoomSoundStage soundStage_;
    // Last, so the entries go before anything their handlers use.
    EventConnections connections_;
};

} // namespace doorsworth
