/*
 * Plays boss fights in the real scene through scripted keys and clicks, and checks the controller,
 * the view, the health bar, the recorded events and the progression against each other. A full
 * fight keeps to one order: load the boss, wait for the intro to end, feed in the drawn sequence,
 * then wait for the scene to leave. The steps are read from the running boss, so no test depends
 * on particular sides. Further tests cover replay timing, pose baking, preferences and the clock
 * during a pause.
 */
#include "boss/BossSceneFixture.h"

#include "boss/Boss.h"
#include "boss/BossHealthBar.h"
#include "boss/BossPoses.h"
#include "boss/BossResources.h"
#include "core/Constants.h"
#include "core/Prefs.h"

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace doorsworth {
namespace {

using BossSceneTest = testing::BossSceneFixture;

// Finds the bar by its place under the Canvas, so the Boss scene must be loaded, and the reference
// is good only as long as that scene is.
BossHealthBar& HealthBar(engine::Harness& harness) {
    engine::GameObject* hud = harness.Find("Canvas")->FindChild("HUD");
    return *hud->GetComponent<BossHealthBar>();
}

// Reads the amount from the image itself and not from BossHealthBar, so the checks cover what is
// on screen.
float Fill(engine::Harness& harness) {
    return harness.Find("Canvas")
        ->FindChild("HUD/Fill")
        ->GetComponent<engine::Image>()
        ->FillAmount();
}

TEST_F(BossSceneTest, TheFloorsSeedTimesItsLevelPlusOneDrawsTheSequence) {
    LoadBoss(2);
    const BossInfo* info = controller->GetCurrentBossInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->SceneName, "BossFight_Didoz_VS_Bear");
    EXPECT_EQ(Sequence(), Boss(info->NbSteps, 21).Sequence()) << "seed 7 on level 2 is 21";
    EXPECT_EQ(BossResources::Main(), &controller->Resources());
}

TEST_F(BossSceneTest, AKeyFightOnFloor1IsWonAndTheGameGoesOnToFloor2Saved) {
    LoadBoss(1);
    EXPECT_FALSE(Inputs::Enabled) << "the intro holds the player's steps";
    EXPECT_FALSE(controller->HUD->ActiveSelf());
    // A step during the intro is ignored.
    Press(Other(Sequence()[0]));
    // Both sides are added up because the ignored step may be a left or a right one, depending on
    // the sequence.
    EXPECT_EQ(recorder->Count("OnWrongLeftBossInput") + recorder->Count("OnWrongRightBossInput"),
              0u);
    FinishIntro();
    EXPECT_TRUE(controller->HUD->ActiveSelf());
    EXPECT_EQ(view->CurrentStep(), 0);

    const BossInfo info = *controller->GetCurrentBossInfo();
    BossHealthBar& bar = HealthBar(*harness);
    EXPECT_EQ(bar.TotalBossHealth(), info.NbSteps);
    const int n = info.NbSteps;
    // Stops one step short, because the last correct step ends the fight instead of reporting
    // progress.
    for (int k = 0; k < n - 1; ++k) {
        Press(Sequence()[static_cast<std::size_t>(k)]);
        EXPECT_EQ(view->CurrentStep(), k + 1);
        // Each correct step takes an equal share off the bar. With 5 steps, the second correct one
        // (k = 1) leaves 3 / 5, or 0.6.
        EXPECT_FLOAT_EQ(Fill(*harness), static_cast<float>(n - k - 1) / static_cast<float>(n));
        // The pose on show is the authored one.
        const auto& pose = view->steps[static_cast<std::size_t>(k + 1)];
        EXPECT_EQ(view->boss->sprite, pose.Boss.Sprite);
        EXPECT_EQ(view->didoz->GetTransform().Position().x, pose.Didoz.Position.x);
    }
    Press(Sequence().back());
    EXPECT_EQ(recorder->Count("OnPlayerFinishHim"), 1u);
    EXPECT_FLOAT_EQ(Fill(*harness), 0.0f);
    EXPECT_FALSE(Inputs::Enabled);
    EXPECT_FALSE(controller->HUD->ActiveSelf());
    EXPECT_EQ(controller->screenFlash->CurrentStateName(0), "Flash");

    // Steps during the replay are ignored too.
    Press(Sequence()[0], 10);
    // This is still the n - 1 of the fight itself, so the press during the replay added nothing.
    EXPECT_EQ(recorder->Count("OnPlayerProgressAgainstBoss"), static_cast<std::size_t>(n - 1));

    ASSERT_TRUE(StepUntilLeaving());
    EXPECT_EQ(recorder->Count("OnDefeatBoss"), 1u);
    EXPECT_EQ(recorder->Events().back(), "OnDefeatBoss(\"BossFight_Didoz_VS_Knight\")");
    EXPECT_EQ(recorder->Count("OnDidozLastHitBoss"), 1u) << "the final animation's sounds";
    EXPECT_TRUE(Requested(Constants::SceneGame));
    EXPECT_EQ(GameProgression::Instance().CurrentGameInfo().CurrentLevelId, 2);

    harness->Step(3); // the room scene replaces the fight, which saves as it goes
    // The controller and view pointers belong to this scene, so they are not used past this point.
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Boss"), nullptr);
    EXPECT_EQ(Store().GetInt("profile_1_currentlevelid", 0), 2);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(BossSceneTest, AWrongClickLetsTheBossFinishDidozAndTheSameSequenceStartsOver) {
    LoadBoss(1);
    FinishIntro();
    const int n = controller->GetCurrentBossInfo()->NbSteps;
    Click(Sequence()[0]);
    Click(Sequence()[1]);
    EXPECT_EQ(view->CurrentStep(), 2);
    // Copied, because Sequence returns a reference to the boss's own vector, which would equal
    // itself even after a redraw.
    const std::vector<Step> before = Sequence();

    // Clearing here also drops the progress of the two clicks above, so the n - 1 counted at the
    // end belongs to the second run alone.
    recorder->Clear();
    const Step wrong = Other(Sequence()[2]);
    Click(wrong);
    const std::string wrongEvent =
        wrong == Step::Left ? "OnWrongLeftBossInput()" : "OnWrongRightBossInput()";
    const auto& events = recorder->Events();
    // The click may record other events as well, so the wrong step is searched for and only the
    // event right after it is compared.
    const auto at = std::find(events.begin(), events.end(), wrongEvent);
    ASSERT_NE(at, events.end());
    ASSERT_NE(at + 1, events.end());
    EXPECT_EQ(*(at + 1), "OnBossFinishHim()") << "the wrong step is reported first";
    EXPECT_EQ(controller->Boss()->CurrentSequenceIndex(), 0);
    EXPECT_FALSE(Inputs::Enabled) << "the boss's finishing animation holds the steps";
    EXPECT_FALSE(controller->HUD->ActiveSelf());
    EXPECT_EQ(view->ViewAnimator()->CurrentStateName(0), BossView::ANIM_FINISHHIM_BOSS);
    // This is the correct first step, so an accepted click would move the index to 1. A wrong one
    // would leave it at 0 and show nothing.
    Click(Sequence()[0]);
    EXPECT_EQ(controller->Boss()->CurrentSequenceIndex(), 0) << "ignored while it plays";

    ASSERT_TRUE(harness->StepUntil([] { return Inputs::Enabled; }, 60 * 5));
    harness->Step();
    EXPECT_EQ(view->CurrentStep(), 0);
    EXPECT_FLOAT_EQ(Fill(*harness), 1.0f);
    EXPECT_TRUE(controller->HUD->ActiveSelf());
    // Back to the stand-off, whose cycle may be on either of its frames.
    const auto& cycle = view->steps[0].Boss.spritesArray;
    EXPECT_NE(std::find(cycle.begin(), cycle.end(), view->boss->sprite), cycle.end());
    EXPECT_EQ(view->boss->GetTransform().Position().x, view->steps[0].Boss.Position.x);
    EXPECT_EQ(Sequence(), before);

    // The loop walks the boss's own vector while the fight goes on, which relies on the sequence
    // staying unchanged and on the scene still being there after the last step.
    for (const Step step : Sequence()) {
        Click(step);
    }
    EXPECT_EQ(recorder->Count("OnPlayerFinishHim"), 1u);
    EXPECT_EQ(recorder->Count("OnPlayerProgressAgainstBoss"), static_cast<std::size_t>(n - 1));
    ASSERT_TRUE(StepUntilLeaving());
    EXPECT_EQ(GameProgression::Instance().CurrentGameInfo().CurrentLevelId, 2);
}

TEST_F(BossSceneTest, TheTutorialBossLeadsToFloor1) {
    LoadBoss(0);
    FinishIntro();
    for (const Step step : Sequence()) {
        Press(step);
    }
    ASSERT_TRUE(StepUntilLeaving());
    EXPECT_EQ(GameProgression::Instance().CurrentGameInfo().CurrentLevelId, 1);
    EXPECT_TRUE(Requested(Constants::SceneGame));
}

TEST_F(BossSceneTest, TheFifthBossLeadsToTheFinaleWithTheSuperLevelStored) {
    LoadBoss(5);
    FinishIntro();
    for (const Step step : Sequence()) {
        Press(step);
    }
    ASSERT_TRUE(StepUntilLeaving());
    EXPECT_EQ(GameProgression::Instance().CurrentGameInfo().CurrentLevelId,
              Constants::SUPER_LEVEL_ID);
    EXPECT_TRUE(Requested(Constants::SceneFinale));
    // The finale comes after a loading screen, so it is waited for, up to 600 frames, and not
    // expected at once.
    EXPECT_TRUE(harness->StepUntil(
        [] { return engine::SceneManager::GetSceneByName(Constants::SceneFinale) != nullptr; },
        60 * 10));
}

TEST_F(BossSceneTest, ReplayingTheFightWalksEveryPoseAQuarterSecondApart) {
    LoadBoss(3);
    FinishIntro();
    const std::vector<Step> sequence = Sequence();
    for (std::size_t i = 0; i + 1 < sequence.size(); ++i) {
        Press(sequence[i]);
    }
    // Scripted directly and not through Press, whose four frames would already run into the
    // replay. StepUntil stops on the frame that records the win, and the count starts there.
    engine::InputSystem::Script().Press(KeyFor(sequence.back()));
    ASSERT_TRUE(harness->StepUntil([this] { return recorder->Count("OnPlayerFinishHim") == 1; }));
    // The flash peaks (ReplayStart calls SimulateAll at 0.3 s), then poses 1 to the last come a
    // quarter second apart, one more quarter second, then Didoz's blow.
    const int poses = static_cast<int>(view->steps.size());
    std::vector<int> changes;
    // Only the address is kept, to notice a different picture. It is compared and never
    // dereferenced.
    const engine::Sprite* shown = view->boss->sprite.get();
    int frames = 0;
    while (view->ViewAnimator()->CurrentStateName(0) != BossView::ANIM_FINISHHIM_DIDOZ &&
           frames < 60 * 10) {
        harness->Step();
        ++frames;
        // Changes count only while the view's animator is off, so pictures swapped by an animation
        // do not add entries.
        if (view->boss->sprite.get() != shown && !view->ViewAnimator()->Enabled()) {
            changes.push_back(frames);
            shown = view->boss->sprite.get();
        }
    }
    // Pose 0 is not walked, but the extra quarter second after the last pose makes up for it,
    // hence the factor poses. Six poses would give (0.3 + 1.5) * 60 = 108 frames.
    const double expected = (0.3 + 0.25 * poses) * 60.0;
    EXPECT_NEAR(frames, expected, 4.0);
    // Consecutive poses alternate their pictures, so each one shows as a change.
    ASSERT_GE(changes.size(), static_cast<std::size_t>(poses - 2));
    // A quarter second is 15 frames at 60 a second. The first entry has no predecessor, so the
    // loop starts at 1.
    for (std::size_t i = 1; i < changes.size(); ++i) {
        EXPECT_NEAR(changes[i] - changes[i - 1], 15, 1) << "a quarter second a pose";
    }
    // The scene animator is read one frame later, which gives it a step in which to take up the
    // transition.
    harness->Step();
    EXPECT_EQ(controller->sceneAnimator->CurrentStateName(0), "Ending")
        << "SimulateEnded was set when the replay ended";
}

TEST_F(BossSceneTest, BakingEveryPoseFromItsOwnReplayChangesNothing) {
    LoadBoss(4);
    FinishIntro();
    // A copy is needed because the view's own steps are compared with it after the baking.
    const std::vector<BossStep> authored = view->steps;
    for (int i = 0; i < static_cast<int>(authored.size()); ++i) {
        view->Simulate(i, false);
        view->Bake(i);
    }
    const std::string header;
    EXPECT_EQ(BossPoses::Write(view->steps, header), BossPoses::Write(authored, header));
}

TEST_F(BossSceneTest, TheFakeButtonsFollowTheOptionWhenThePreferencesAreSaved) {
    LoadBoss(1);
    EXPECT_TRUE(controller->dots->ActiveSelf()) << "shown by default";
    // No frame is stepped between the change and the check, so the dots have to follow within the
    // SetBool call itself.
    Store().SetBool(Constants::KEY_FAKE_BUTTONS, false);
    EXPECT_FALSE(controller->dots->ActiveSelf());
    Store().SetBool(Constants::KEY_FAKE_BUTTONS, true);
    EXPECT_TRUE(controller->dots->ActiveSelf());
}

TEST_F(BossSceneTest, ReduceFlashingTurnsTheFlashIntoASoftFade) {
    // Stored before the scene loads, so the option is in place whenever the controller reads it.
    Store().SetBool(BossFightController::KEY_REDUCE_FLASHING, true);
    LoadBoss(1);
    FinishIntro();
    for (const Step step : Sequence()) {
        Press(step);
    }
    EXPECT_EQ(controller->screenFlash->CurrentStateName(0),
              BossFightController::SCREEN_SOFT_FLASH_ANIM);
}

TEST_F(BossSceneTest, PauseStopsTheClockAndLeavingWhilePausedRestoresIt) {
    LoadBoss(1);
    // The events go straight to the hub, without a key press or a button, and the clock has to
    // follow at once, since no frame is stepped.
    GameEventManager::Instance().DispatchPauseMenuOpened();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    GameEventManager::Instance().DispatchPauseMenuClosed();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    GameEventManager::Instance().DispatchPauseMenuOpened();
    // The scene is replaced without a closing event, so something other than closing the menu has
    // to set the clock back to 1.
    ASSERT_TRUE(engine::SceneManager::LoadScene("Game"));
    harness->Step(2);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(BossResources::Main(), nullptr);
}

} // namespace
} // namespace doorsworth
