#pragma once

#include "core/GameEventManager.h"
#include "input/Inputs.h"
#include "model/Game.h"
#include "model/GameProgression.h"
#include "model/Level.h"
#include "model/StoreFixture.h"
#include "scene/CameraSize.h"
#include "scene/CorrectDoorAnimationCallback.h"
#include "scene/GameController.h"
#include "scene/RoomResources.h"
#include "scene/RoomView.h"
#include "scene/SceneComponents.h"
#include "scene/VisualTimer.h"
#include "support/EventRecorder.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/app/Engine.h"
#include "engine/data/ObjectData.h"
#include "engine/harness/Harness.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace doorsworth::testing {

// The room scene built in code, the way the scene data lays it out: a "Scene" object with the
// controller, the room's animator and the door callbacks; its "Rooms/ManorRoom" child with the
// view and its parts; a HUD with the visual timer; and a resource table of small templates.
//
// The door states last DOOR_SECONDS; the wrong-door states SCARE_SECONDS, scaring Didoz half
// way and sending the level back at their end, as the art's clips do.
class RoomSceneFixture : public StoreFixture {
protected:
    static constexpr float DOOR_SECONDS = 1.0f;
    static constexpr float SCARE_SECONDS = 2.0f;
    static constexpr int DOOR_FRAMES = 60;
    static constexpr int SCARE_FRAMES = 120;
    static constexpr int WRONG_DOOR_FIGURES = 3;
    static constexpr int DECORATIONS = 2;

    void SetUp() override {
        StoreFixture::SetUp();
        harness = std::make_unique<engine::Harness>();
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
    static std::shared_ptr<const engine::Template> MakeTemplate(const std::string& name) {
        auto root = std::make_shared<engine::ObjectData>();
        root->name = name;
        return std::make_shared<engine::Template>(root, "Test/" + name);
    }

    static std::shared_ptr<const engine::AnimationClip>
    MakeClip(const std::string& name, float length, std::vector<engine::AnimationEvent> events) {
        return std::make_shared<engine::AnimationClip>(
            name, length, false, std::vector<engine::AnimationCurve>{}, std::move(events));
    }

    static engine::AnimationEvent Event(float time, const std::string& function) {
        engine::AnimationEvent event;
        event.time = time;
        event.function = function;
        return event;
    }

    static std::shared_ptr<const engine::AnimatorController> RoomAnimations() {
        using C = engine::AnimatorController;
        const auto toIdle = [] {
            C::Transition t;
            t.to = "Idle";
            t.exitTime = 1.0f;
            return std::vector<C::Transition>{t};
        };
        C::Layer layer;
        layer.name = "Base";
        layer.states.push_back({"Idle", nullptr, "", 1.0f, {}});
        for (const std::string door : {"OpenLeftDoor", "OpenRightDoor"}) {
            layer.states.push_back(
                {door,
                 MakeClip(door, DOOR_SECONDS,
                          {Event(0.1f, "TriggerDidozFootstep"), Event(0.5f, "TriggerOpenDoor")}),
                 "", 1.0f, toIdle()});
            layer.states.push_back({door + "Wrong",
                                    MakeClip(door + "Wrong", SCARE_SECONDS,
                                             {Event(SCARE_SECONDS / 2, "TriggerDidozAfraid"),
                                              Event(SCARE_SECONDS, "OnWrongDoorSelected")}),
                                    "", 1.0f, toIdle()});
        }
        for (auto& state : layer.states) {
            for (auto& t : state.transitions) {
                t.target = layer.FindState(t.to);
            }
        }
        return std::make_shared<C>("Room", std::vector<std::string>{},
                                   std::vector<C::Layer>{layer});
    }

    static std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& path) {
        return engine::Resources::Load<engine::Sprite>(path);
    }

    engine::SpriteRenderer& AddRenderer(engine::GameObject& parent, const std::string& name,
                                        bool enabled = true) {
        auto& renderer =
            engine::GameObject::Create(name, &parent).AddComponent<engine::SpriteRenderer>();
        renderer.SetEnabled(enabled);
        return renderer;
    }

    // Room for the pieces of HUD a test needs, added before the controller wakes.
    virtual void BuildHud(engine::GameObject& /*hud*/) {}

    // Builds the scene and runs its first frame (every Start).
    void BuildScene() {
        engine::Scene& scene = engine::SceneManager::CreateScene("Game");

        auto& tableObject = engine::GameObject::Create("RoomResources", scene);
        tableObject.SetActive(false);
        resources = &tableObject.AddComponent<RoomResources>();
        for (int i = 0; i < WRONG_DOOR_FIGURES; ++i) {
            resources->WrongDoors.push_back(MakeTemplate("Figure" + std::to_string(i)));
        }
        for (int i = 0; i < DECORATIONS; ++i) {
            resources->CenterDecorations.push_back(MakeTemplate("Decoration" + std::to_string(i)));
        }
        for (int i = 0; i < 5; ++i) {
            const std::string layout = std::to_string(i);
            resources->Floors.push_back(LoadSprite("Art/Room/floor" + layout));
            resources->Walls.push_back(LoadSprite("Art/Room/wall" + layout));
            resources->Frames.push_back(LoadSprite("Art/Room/frame" + layout));
        }
        for (int i = 0; i < 4; ++i) {
            resources->WallColors.push_back({0.1f * static_cast<float>(i + 1), 0.5f, 0.5f, 1.0f});
        }
        tableObject.SetActive(true);

        auto& hud = engine::GameObject::Create("HUD", scene);
        auto& timerObject = engine::GameObject::Create("Timer", &hud);
        timerText = &timerObject.AddComponent<engine::Text>();
        visualTimer = &timerObject.AddComponent<VisualTimer>();
        visualTimer->timerText = timerText;
        BuildHud(hud);

        auto& root = engine::GameObject::Create("Scene", scene);
        root.SetActive(false);
        controller = &root.AddComponent<GameController>();
        controller->roomResources = resources;
        controller->HUD = &hud;
        controller->visualTimer = visualTimer;
        animator = &root.AddComponent<engine::Animator>();
        animator->SetController(RoomAnimations());
        root.AddComponent<CorrectDoorAnimationCallback>().state = "OpenLeftDoor";
        root.AddComponent<CorrectDoorAnimationCallback>().state = "OpenRightDoor";

        auto& rooms = engine::GameObject::Create("Rooms", &root);
        auto& manor = engine::GameObject::Create("ManorRoom", &rooms);
        view = &manor.AddComponent<RoomView>();
        view->leftDoorBack = &engine::GameObject::Create("LeftDoorBack", &manor);
        view->rightDoorBack = &engine::GameObject::Create("RightDoorBack", &manor);
        view->decorations = &engine::GameObject::Create("Decorations", &manor);
        view->floor = &AddRenderer(manor, "Floor");
        view->wall = &AddRenderer(manor, "Wall");
        view->frame = &AddRenderer(manor, "Frame");
        view->floorExtensionLeft = &AddRenderer(manor, "FloorExtensionLeft", false);
        view->wallExtensionLeft = &AddRenderer(manor, "WallExtensionLeft", false);
        view->frameExtensionLeft = &AddRenderer(manor, "FrameExtensionLeft", false);
        view->floorExtensionRight = &AddRenderer(manor, "FloorExtensionRight", false);
        view->wallExtensionRight = &AddRenderer(manor, "WallExtensionRight", false);
        view->frameExtensionRight = &AddRenderer(manor, "FrameExtensionRight", false);
        view->leftDoorNumberPlate =
            &engine::GameObject::Create("LeftPlate", &manor).AddComponent<engine::Text>();
        view->rightDoorNumberPlate =
            &engine::GameObject::Create("RightPlate", &manor).AddComponent<engine::Text>();

        recorder = std::make_unique<EventRecorder>();
        root.SetActive(true);
        harness->Step();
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
