/*
 * Plays the room scene from its data file with scripted arrow keys, so that a key press has to
 * travel through the input system and the scene's own components to reach the model. Each playing
 * test sets the GameInfo, creates the recorder, loads the scene and runs one frame before it
 * presses anything. Results are then read from the recorded events, the level and the view. One
 * further test checks the component registry that the loading of scene data relies on.
 */
#include "scene/SceneComponents.h"

#include "core/GameEventManager.h"
#include "input/Inputs.h"
#include "model/Game.h"
#include "model/GameProgression.h"
#include "model/Level.h"
#include "model/StoreFixture.h"
#include "scene/CameraSize.h"
#include "scene/GameController.h"
#include "scene/ProgressBar.h"
#include "scene/RoomView.h"
#include "support/EventRecorder.h"

#include "engine/app/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/harness/Harness.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace doorsworth {
namespace {

// The room scene read from data, played with the arrow keys.
class SceneDataTest : public testing::StoreFixture {
protected:
    // The component names must be registered before a test loads the scene, because the data
    // refers to components by name. The input system is added by hand, as the scripted key presses
    // are handled in its frame step.
    void SetUp() override {
        StoreFixture::SetUp();
        harness = std::make_unique<engine::Harness>(DOORSWORTH_TEST_DATA_DIR "/scene");
        RegisterSceneComponents();
        engine::Engine::AddSystem(inputSystem, engine::InputSystem::ORDER);
        engine::Platform::SetOverride(engine::PlatformId::Standalone);
    }
    // The recorder and the harness go before the store is torn down, the reverse of the order in
    // which they were set up.
    void TearDown() override {
        recorder.reset();
        harness.reset();
        StoreFixture::TearDown();
    }

    std::unique_ptr<engine::Harness> harness;
    // A plain member, so it still exists while TearDown drops the harness.
    engine::InputSystem inputSystem;
    std::unique_ptr<testing::EventRecorder> recorder;
};

TEST_F(SceneDataTest, EveryComponentIsRegisteredUnderItsOwnName) {
    // These strings are the names scene data uses. Renaming a component without changing the data
    // would leave its name unresolved, and this list catches that.
    for (const char* name : {"GameController",
                             "CorrectDoorAnimationCallback",
                             "RoomResources",
                             "RoomView",
                             "Hint",
                             "CameraSize",
                             "MenuExtensionLoader",
                             "CreditsExtensionLoader",
                             "TutorialExtensionLoader",
                             "SpriteResizer",
                             "ProgressBar",
                             "InfiniteProgressHud",
                             "VisualTimer",
                             "DebugText",
                             "RandomEvent",
                             "PlayRandomAnim",
                             "MovingHold",
                             "ChangeSpriteIfPlatform",
                             "DestroyIfPlatform",
                             "InputKeyboard",
                             "InputMouse",
                             "InputAppleTV"}) {
        EXPECT_NE(engine::ComponentRegistry::Find(name), nullptr) << name;
    }
}

TEST_F(SceneDataTest, FloorReadFromDataIsWalkedWithTheArrowKeys) {
    GameProgression::Instance().SetCurrentGameInfo(
        GameInfo(7, GameProgression::GetStandardRoomsConfig(), 1, 0, 1));
    // Created before the scene is loaded; a later recorder would miss OnGameSceneLoaded, which is
    // counted below.
    recorder = std::make_unique<testing::EventRecorder>();
    ASSERT_TRUE(harness->LoadScene("Game"));
    harness->Step();
    engine::GameObject* scene = harness->Find("Scene");
    ASSERT_NE(scene, nullptr);
    auto* controller = scene->GetComponent<GameController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->CurrentRoomView(), nullptr);
    EXPECT_EQ(recorder->Count("OnGameSceneLoaded"), 1u);
    EXPECT_FALSE(harness->Find("Score")) << "the infinite HUD is not in the campaign";

    const Level& level = *Game::CurrentGame()->CurrentLevel();
    // Floor 1 has ten rooms, so ten right doors complete it. The valid door is read anew on each
    // pass because the current room moves on.
    for (int room = 0; room < 10; ++room) {
        const Door door = level.CurrentRoom()->GetValidDoor();
        engine::InputSystem::Script().Press(door == Door::Left ? engine::Key::LeftArrow
                                                               : engine::Key::RightArrow);
        // A door animation takes 60 frames; the 10 spare ones let the next room take over before
        // the next key press. With fewer, a press could fall into the running animation and the
        // counts of 10 below would not be reached.
        harness->Step(70);
    }
    EXPECT_EQ(recorder->Count("OnCorrectDoorSelected"), 10u);
    EXPECT_EQ(recorder->Count("OnDoorOpen"), 10u);
    EXPECT_EQ(recorder->Count("OnLevelCompleted"), 1u);
    EXPECT_EQ(level.MaxRoomReached(), 10);

    // The floor still has a current room after its last door, and the view must show that room's
    // numbers and a decoration.
    const RoomView& view = *controller->CurrentRoomView();
    EXPECT_EQ(view.leftDoorNumberPlate->text,
              std::to_string(level.CurrentRoom()->leftPlateNumbers()));
    EXPECT_FALSE(view.DecorationName().empty());
    auto* bar = harness->Find("ProgressBar")->GetComponent<ProgressBar>();
    // The bar must agree with the level's own MaxRoomReached, checked above.
    EXPECT_EQ(bar->CurrentMaxRoom(), 10);
}

TEST_F(SceneDataTest, WrongDoorFromDataScaresAndStartsTheFloorAgain) {
    GameProgression::Instance().SetCurrentGameInfo(
        GameInfo(7, GameProgression::GetStandardRoomsConfig(), 1, 0, 1));
    recorder = std::make_unique<testing::EventRecorder>();
    ASSERT_TRUE(harness->LoadScene("Game"));
    harness->Step();
    const Level& level = *Game::CurrentGame()->CurrentLevel();
    const Door wrong = level.CurrentRoom()->GetValidDoor() == Door::Left ? Door::Right : Door::Left;
    engine::InputSystem::Script().Press(wrong == Door::Left ? engine::Key::LeftArrow
                                                            : engine::Key::RightArrow);
    // The scare takes 120 frames and restarts the floor at its end, so 130 covers both.
    harness->Step(130);
    EXPECT_EQ(recorder->Count("OnDidozAfraid"), 1u);
    EXPECT_EQ(recorder->Count("OnCurrentRoomTransitionCompleted"), 1u);
    // The floor also began in room 0, so the ID alone proves little; together with the single
    // transition above it shows that the floor was started again.
    EXPECT_EQ(level.CurrentRoom()->ID(), 0);
    // Input has to be accepted again after the scare, or the player could not go on.
    EXPECT_TRUE(harness->Find("Scene")->GetComponent<GameController>()->ProcessInputs());
}

} // namespace
} // namespace doorsworth
