#pragma once

#include "boss/BossFightController.h"
#include "boss/BossView.h"
#include "core/GameEventManager.h"
#include "input/Inputs.h"
#include "input/KeepFocus.h"
#include "model/GameInfo.h"
#include "model/GameProgression.h"
#include "model/StoreFixture.h"
#include "scene/CameraSize.h"
#include "startup/GameComponents.h"
#include "support/EventRecorder.h"
#include "ui/LoadingScreen.h"
#include "ui/Menus.h"

#include "engine/app/Engine.h"
#include "engine/harness/Harness.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace doorsworth::testing {

// The shipped "Boss" scene in the headless engine, for a campaign profile standing at the
// boss of a chosen level, with scripted input and a record of the hub's events and of the
// scenes the game asked for.
class BossSceneFixture : public StoreFixture {
protected:
    static constexpr int SEED = 7;

    // The assets the scenes come from: the shipped ones unless a test brings its own.
    virtual std::filesystem::path Assets() const { return engine::Harness::DefaultAssets(); }

    void SetUp() override {
        StoreFixture::SetUp();
        harness = std::make_unique<engine::Harness>(Assets());
        RegisterGameComponents();
        engine::Engine::AddSystem(inputSystem, engine::InputSystem::ORDER);
        engine::Platform::SetOverride(engine::PlatformId::Standalone);
        previousSink = engine::Log::SetSink(
            [this](engine::LogChannel, std::string_view line) { log.emplace_back(line); });
        engine::Log::SetEchoToStderr(false);
    }

    void TearDown() override {
        recorder.reset();
        harness.reset();
        engine::Log::SetEchoToStderr(true);
        engine::Log::SetSink(previousSink);
        StoreFixture::TearDown();
    }

    // A saved campaign profile 1 at the boss of `level`, then the boss scene with its boss's
    // scene in place (the intro has just begun).
    void LoadBoss(int level, int seed = SEED) {
        GameProgression& progression = GameProgression::Instance();
        progression.SetCurrentProfileIndex(1);
        const int rooms = level >= 1 ? GameProgression::GetStandardRoomsConfig()[level - 1] : 0;
        progression.SetCurrentGameInfo(
            GameInfo(seed, GameProgression::GetStandardRoomsConfig(), level, rooms, level));
        recorder = std::make_unique<EventRecorder>();
        ASSERT_TRUE(harness->LoadScene("Boss"));
        harness->Step(3);
        engine::GameObject* scene = harness->Find("Scene");
        ASSERT_NE(scene, nullptr);
        controller = scene->GetComponent<BossFightController>();
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(controller->View(), nullptr) << "the boss's scene is in place";
        view = controller->View();
    }

    // Steps until the player may take steps (the intro is over), or fails.
    void FinishIntro() {
        ASSERT_TRUE(harness->StepUntil([] { return Inputs::Enabled; }, 60 * 30));
        harness->Step();
    }

    const std::vector<Step>& Sequence() const { return controller->Boss()->Sequence(); }

    static engine::Key KeyFor(Step step) {
        return step == Step::Left ? engine::Key::LeftArrow : engine::Key::RightArrow;
    }
    static Step Other(Step step) { return step == Step::Left ? Step::Right : Step::Left; }

    // A key press of `step` through the real keyboard input, and a few frames.
    void Press(Step step, int frames = 4) {
        engine::InputSystem::Script().Press(KeyFor(step));
        harness->Step(frames);
    }
    // A click on the left or right half of the window through the real mouse input.
    void Click(Step step, int frames = 4) {
        const float x = step == Step::Left ? 300.0f : 1620.0f;
        engine::InputSystem::Script().Click({x, 700.0f});
        harness->Step(frames);
    }

    // The scene the game asked the loading screens for.
    static bool Requested(const std::string& scene) {
        return LoadingScreen::NextSceneName() == scene;
    }

    // Frames until the scene has left the fight for another (or the end was requested).
    bool StepUntilLeaving(int maxFrames = 60 * 20) {
        return harness->StepUntil([this] { return controller == nullptr || controller->Leaving(); },
                                  maxFrames);
    }

    std::unique_ptr<engine::Harness> harness;
    engine::InputSystem inputSystem;
    std::unique_ptr<EventRecorder> recorder;
    BossFightController* controller = nullptr;
    BossView* view = nullptr;
    std::vector<std::string> log;
    engine::Log::Sink previousSink;
};

} // namespace doorsworth::testing
