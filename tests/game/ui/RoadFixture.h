#pragma once

#include "input/Inputs.h"
#include "input/KeepFocus.h"
#include "model/StoreFixture.h"
#include "scene/CameraSize.h"
#include "startup/Boot.h"
#include "startup/GameComponents.h"
#include "ui/Menus.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/harness/Harness.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace doorsworth::testing {

// The shipped game in the headless engine, from a fresh data folder: the real scenes and
// templates, the start-up run again for every test, scripted input, and the road of scene
// loads as the log shows it ("MainMenu", "TransitionMap", ...).
class RoadFixture : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        harness = std::make_unique<engine::Harness>();
        RegisterGameComponents();
        engine::Engine::AddSystem(inputSystem, engine::InputSystem::ORDER);
        engine::Platform::SetOverride(engine::PlatformId::Standalone);
        loaded = engine::SceneManager::AddLoadedListener(
            [this](engine::Scene& scene, engine::LoadSceneMode) { road.push_back(scene.Name()); });
    }

    void TearDown() override {
        engine::SceneManager::RemoveListener(loaded);
        harness.reset();
        StoreFixture::TearDown();
    }

    static engine::InputScript& Script() { return engine::InputSystem::Script(); }
    // An object under the open canvas, by its path from the canvas; null when there is none.
    static engine::GameObject* Canvas(const std::string& path) {
        engine::GameObject* canvas = engine::GameObject::Find("Canvas");
        return canvas != nullptr ? canvas->FindChild(path) : nullptr;
    }
    // The text of the Text at `path` under the canvas, or a note that there is none.
    static std::string TextOf(const std::string& path) {
        engine::GameObject* object = Canvas(path);
        auto* text = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->text : "(no text at " + path + ")";
    }
    static std::string Active() { return engine::SceneManager::ActiveSceneName(); }
    // The scene is open on its own (its loading screen gone).
    static bool Alone(const std::string& name) {
        return engine::SceneManager::SceneCount() == 1 && Active() == name;
    }
    bool StepUntilAlone(const std::string& name, int maxFrames = 900) {
        return harness->StepUntil([&] { return Alone(name); }, maxFrames);
    }
    // Starts the game as the app does and waits for the main menu.
    void BootToMainMenu() {
        ASSERT_TRUE(harness->LoadScene("Boot"));
        ASSERT_TRUE(StepUntilAlone("MainMenu")) << Active();
        harness->Step(2); // the first widget is selected a frame after the panel registers
    }

    std::unique_ptr<engine::Harness> harness;
    engine::InputSystem inputSystem;
    std::vector<std::string> road;
    int loaded = 0;
};

} // namespace doorsworth::testing
