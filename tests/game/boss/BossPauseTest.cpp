/*
 * Drives the boss fight from the main menu and checks its pause panel with scripted key presses.
 * OpenFight has to run first, since it steps the game until the fight is playable and keeps the
 * controller that the checks read. The test then opens, closes and reopens the panel, reading the
 * time scale after each change, and leaves through the menu's own handler.
 */
#include "ui/RoadFixture.h"

#include "boss/BossFightController.h"
#include "boss/BossView.h"
#include "core/Constants.h"
#include "model/GameProgression.h"
#include "screens/PauseMenu.h"
#include "support/EventRecorder.h"

#include "engine/input/Key.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

namespace doorsworth {
namespace {

using engine::Key;

// The boss scene as the game reaches it, from the main menu through the loading screen: the
// back key opens its pause panel, which holds the fight, and the main menu button leaves it
// with the clock running again.
class BossPauseTest : public testing::RoadFixture {
protected:
    void OpenFight() {
        BootToMainMenu();
        GameProgression& progression = GameProgression::Instance();
        progression.LoadProgression(1);
        progression.CurrentGameInfo().ForceLevel(1);
        Menus::GotoScene(Constants::SceneBossFight);
        // The controller is looked up again on each try, because the loading screen comes before
        // the fight. The wait gives up after 1200 frames.
        ASSERT_TRUE(harness->StepUntil(
            [this] {
                engine::GameObject* scene = harness->Find("Scene");
                controller =
                    scene != nullptr ? scene->GetComponent<BossFightController>() : nullptr;
                return controller != nullptr && controller->View() != nullptr && Inputs::Enabled;
            },
            60 * 20));
        harness->Step(2);
    }
    BossFightController* controller = nullptr;
};

TEST_F(BossPauseTest, TheBackKeyPausesTheFightAndTheMainMenuButtonLeavesItRunning) {
    OpenFight();
    testing::EventRecorder recorder;
    Script().Press(Key::Escape);
    harness->Step(3);
    ASSERT_NE(Menus::Instance().CurrentMenu(), nullptr);
    EXPECT_EQ(Menus::Instance().CurrentMenu(), controller->DefaultMenu());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    Script().Press(Key::LeftArrow);
    harness->Step(3);
    // An index of 0 alone would not show that the key was ignored, since a wrong step also resets
    // it to 0. The absent OnLeft event settles it.
    EXPECT_EQ(recorder.Count("OnLeft"), 0u) << "the arrows move the menu, not the fight";
    EXPECT_EQ(controller->Boss()->CurrentSequenceIndex(), 0);

    Script().Press(Key::Escape);
    harness->Step(3);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(controller->DefaultMenu()->ActiveSelf());

    // Paused once more so that leaving starts from a time scale of 0, and the last check shows it
    // put back to 1.
    Script().Press(Key::Escape);
    harness->Step(3);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    controller->DefaultMenu()->GetComponent<PauseMenu>()->BackToMainMenu();
    ASSERT_TRUE(StepUntilAlone(Constants::SceneMainMenu)) << Active();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

} // namespace
} // namespace doorsworth
