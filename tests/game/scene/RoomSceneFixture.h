#pragma once

#include "core/GameEventManager.h"
#include "input/Inputs.h"
#include "model/Game.h"
#include "model/GameProgression.h"
#include "model/Level.h"
#include "model/StoreFixture.h"
#include "scene/CameraSize.h"
#include "scene/GameController.h"
#include "scene/RoomResources.h"
#include "scene/RoomView.h"
#include "scene/SceneComponents.h"
#include "scene/VisualTimer.h"
#include "support/EventRecorder.h"

#include "engine/anim/Animator.h"
#include "engine/app/Engine.h"
#include "engine/harness/Harness.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace doorsworth::testing {

// The room scene the tests play: tests/game/data/scene/Resources/Scenes/Game.yaml, read and woken
// the way the game loads a scene. Its "Scene" object holds the controller, the room's animator
// and the door callbacks; "Scene/Rooms/ManorRoom" the view and its parts; the HUD the progress
// bar, the score and the visual timer; "RoomResources" a table of small templates.
//
// Its door states last DOOR_SECONDS; the wrong-door states SCARE_SECONDS, scaring Didoz on the
// way and sending the level back at their end, as the art's clips do (Anim/Room there). The
// folder's WideAssets is a link to the game's own side pictures, which the view loads by path.
class RoomSceneFixture : public StoreFixture {
protected:
    static constexpr float DOOR_SECONDS = 1.0f;
    static constexpr float SCARE_SECONDS = 2.0f;
    static constexpr int DOOR_FRAMES = 60;
    static constexpr int SCARE_FRAMES = 120;
    // Didoz's steps in each door state (the clips' TriggerDidozFootstep events).
    static constexpr int FOOTSTEPS_PER_DOOR = 2;

    void SetUp() override {
        StoreFixture::SetUp();
        harness = std::make_unique<engine::Harness>(DOORSWORTH_TEST_DATA_DIR "/scene");
        RegisterSceneComponents();
        // The harness starts without systems; the scripted input needs its frame step.
        engine::Engine::AddSystem(inputSystem, engine::InputSystem::ORDER);
        engine::Platform::SetOverride(engine::PlatformId::Standalone);
    }

    void TearDown() override {
        recorder.reset();
        harness.reset();
        StoreFixture::TearDown();
    }

public:
    // Campaign floor `levelId` of a profile that has reached it, from room 0.
    static void PlayCampaignFloor(int levelId, int seed = 7) {
        GameProgression::Instance().SetCurrentGameInfo(
            GameInfo(seed, GameProgression::GetStandardRoomsConfig(), levelId, 0, levelId));
    }
    static void PlayInfinite() {
        auto& progression = GameProgression::Instance();
        progression.SetInfiniteMode(true);
        progression.SetCurrentGameInfo(
            GameInfo(11, GameProgression::GetInfiniteModeRoomsConfig(), 1, 0, 1));
    }
    static void PlayChallenge(int minutes) {
        auto& progression = GameProgression::Instance();
        progression.SetChallengeMode(true);
        GameInfo info(13, GameProgression::GetInfiniteModeRoomsConfig(), 1, 0, 1);
        info.ChallengeModeAllottedTime = minutes;
        progression.SetCurrentGameInfo(info);
    }

protected:
    // The HUD's pieces a test reads, found once the scene is up.
    virtual void FindHud(engine::GameObject& /*hud*/) {}

    // Loads the scene and runs its first frame (every Start).
    void BuildScene() {
        recorder = std::make_unique<EventRecorder>();
        ASSERT_TRUE(harness->LoadScene("Game"));
        harness->Step();
        engine::GameObject* table = engine::GameObject::Find("RoomResources");
        engine::GameObject* root = engine::GameObject::Find("Scene");
        engine::GameObject* hud = engine::GameObject::Find("HUD");
        ASSERT_TRUE(table && root && hud);
        resources = table->GetComponent<RoomResources>();
        controller = root->GetComponent<GameController>();
        animator = root->GetComponent<engine::Animator>();
        engine::GameObject* manor = root->FindChild("Rooms/ManorRoom");
        ASSERT_TRUE(manor);
        view = manor->GetComponent<RoomView>();
        engine::GameObject* timer = hud->FindChild("Timer");
        ASSERT_TRUE(timer);
        visualTimer = timer->GetComponent<VisualTimer>();
        timerText = timer->GetComponent<engine::Text>();
        ASSERT_TRUE(resources && controller && animator && view && visualTimer && timerText);
        FindHud(*hud);
    }

    void UnloadScene() {
        engine::SceneManager::UnloadSceneAsync("Game");
        harness->Step();
    }

    Level& CurrentLevel() const { return *Game::CurrentGame()->CurrentLevel(); }
    int CurrentRoomID() const { return CurrentLevel().CurrentRoom()->ID(); }
    Door ValidDoor() const { return CurrentLevel().CurrentRoom()->GetValidDoor(); }
    Door NextValidDoor() const { return CurrentLevel().NextRoom()->GetValidDoor(); }
    static Door Other(Door door) { return door == Door::Left ? Door::Right : Door::Left; }

    static void Choose(Door door) {
        if (door == Door::Left) {
            GameEventManager::Instance().DispatchLeft();
        } else {
            GameEventManager::Instance().DispatchRight();
        }
    }
    // How many times exactly this line was recorded ("OnGameCompleted(3)").
    std::size_t Seen(const std::string& line) const {
        return static_cast<std::size_t>(
            std::count(recorder->Events().begin(), recorder->Events().end(), line));
    }
    std::string State() const { return animator->CurrentStateName(0); }
    std::size_t Choices() const {
        return recorder->Count("OnCorrectDoorSelected") + recorder->Count("OnWrongDoorSelected");
    }
    // Chooses the right door and lets its animation play out.
    void PassRoom() {
        Choose(ValidDoor());
        harness->Step(DOOR_FRAMES + 5);
    }

    std::unique_ptr<engine::Harness> harness;
    engine::InputSystem inputSystem;
    std::unique_ptr<EventRecorder> recorder;
    RoomResources* resources = nullptr;
    GameController* controller = nullptr;
    engine::Animator* animator = nullptr;
    RoomView* view = nullptr;
    VisualTimer* visualTimer = nullptr;
    engine::Text* timerText = nullptr;
};

} // namespace doorsworth::testing
