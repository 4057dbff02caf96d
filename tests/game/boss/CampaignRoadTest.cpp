/*
 * Plays one saved profile through floor 1, the boss fight that follows it and the change to floor
 * 2, with real scenes advanced step by step by the harness. Each door is read from the model just
 * before its key press, so no fixed door sequence is assumed. The controller and view pointers are
 * filled in once the boss scene is up, ahead of the fight helpers. The last checks compare the
 * model's level with the stored one.
 */
#include "boss/BossSceneFixture.h"

#include "core/Constants.h"
#include "model/Game.h"
#include "model/Level.h"
#include "model/Room.h"

#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace doorsworth {
namespace {

using CampaignRoadTest = testing::BossSceneFixture;

// True when the named scene is active and nothing else is loaded, so a transition scene that is
// still present makes it false.
bool Alone(const char* scene) {
    return engine::SceneManager::SceneCount() == 1 &&
           engine::SceneManager::ActiveSceneName() == scene;
}

// The whole road of a floor as a player takes it: the rooms of floor 1, its boss fought with
// the mouse and the keys, lost once and won, then floor 2, saved.
TEST_F(CampaignRoadTest, FloorOneItsBossAndOnToFloorTwo) {
    GameProgression& progression = GameProgression::Instance();
    progression.SetCurrentProfileIndex(1);
    progression.SetCurrentGameInfo(
        GameInfo(SEED, GameProgression::GetStandardRoomsConfig(), 1, 0, 1));
    ASSERT_TRUE(harness->LoadScene("Game"));
    harness->Step(2);
    // Created after the scene is up, so the counts below leave out what was sent while it loaded.
    recorder = std::make_unique<testing::EventRecorder>();

    const int rooms = Constants::LEVEL_1_NB_ROOMS;
    for (int i = 0; i < rooms; ++i) {
        // Fetched anew on each pass, because the press moves the current room on by one; the ID
        // check ends the run at the first press that did not.
        const Level* level = Game::CurrentGame()->CurrentLevel();
        ASSERT_EQ(level->CurrentRoom()->ID(), i);
        const Door door = level->CurrentRoom()->GetValidDoor();
        Press(door == Door::Left ? Step::Left : Step::Right, 75);
    }
    EXPECT_EQ(recorder->Count("OnLevelCompleted"), 1u);
    // Looks the controller up again on every try, since the Scene object may be missing or belong
    // to the earlier scene, and gives up after 600 steps.
    ASSERT_TRUE(harness->StepUntil(
        [this] {
            engine::GameObject* scene = harness->Find("Scene");
            controller = scene != nullptr ? scene->GetComponent<BossFightController>() : nullptr;
            return controller != nullptr && controller->View() != nullptr &&
                   engine::SceneManager::GetSceneByName(Constants::SceneTransition) == nullptr;
        },
        60 * 10));
    view = controller->View();
    EXPECT_EQ(controller->GetCurrentBossInfo()->SceneName, "BossFight_Didoz_VS_Knight");

    FinishIntro();
    Click(Sequence()[0]);
    // One right answer and then a wrong one are enough to lose the fight.
    Click(Other(Sequence()[1]));
    EXPECT_EQ(recorder->Count("OnBossFinishHim"), 1u);
    ASSERT_TRUE(harness->StepUntil([] { return Inputs::Enabled; }, 60 * 5));
    harness->Step();
    for (const Step step : Sequence()) {
        Press(step);
    }
    ASSERT_TRUE(StepUntilLeaving());
    EXPECT_EQ(recorder->Count("OnDefeatBoss"), 1u);

    ASSERT_TRUE(harness->StepUntil([] { return Alone(Constants::SceneGame); }, 60 * 15));
    EXPECT_EQ(Game::CurrentGame()->CurrentLevel()->ID(), 2);
    EXPECT_EQ(Store().GetInt("profile_1_currentlevelid", 0), 2);
    EXPECT_TRUE(Inputs::Enabled) << "the room scene takes the doors again";
}

} // namespace
} // namespace doorsworth
