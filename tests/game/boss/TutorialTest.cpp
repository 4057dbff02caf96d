/*
 * Checks the tutorial in its two halves: the instruction pages that come before the fight, and the
 * explanations shown inside the tutorial's boss scene. The first fixture loads the page scene and
 * clicks through the button's handlers, while the second loads boss 0 directly and works on the
 * TutorialController found on BossObject. Both take the harness, the key presses and the wait for
 * leaving from the same base fixture. Two of the tests play the fight to its end and check that
 * level 1 comes next.
 */
#include "boss/BossSceneFixture.h"

#include "boss/BossHealthBar.h"
#include "boss/Tutorial.h"
#include "boss/TutorialController.h"
#include "core/Constants.h"
#include "loc/Loc.h"

#include "engine/anim/Animator.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace doorsworth {
namespace {

// The tutorial pointer is null until LoadTutorial has run, and the helpers dereference it, so a
// test that uses them loads the scene first.
class TutorialTest : public testing::BossSceneFixture {
protected:
    void LoadTutorial() {
        GameProgression::Instance().SetCurrentProfileIndex(1);
        GameProgression::Instance().SetCurrentGameInfo(
            GameInfo(SEED, GameProgression::GetStandardRoomsConfig(), 0, 0, 0));
        ASSERT_TRUE(harness->LoadScene("Tutorial"));
        harness->Step(2);
        tutorial = harness->Find("Canvas")->FindChild("Instructions")->GetComponent<Tutorial>();
        ASSERT_NE(tutorial, nullptr);
    }
    std::string Shown(const engine::Weak<engine::Text>& text) const { return text->text; }
    // Invokes the button's handlers directly, with no pointer or focus involved, then takes one
    // step so that the texts and the animator state are current when they are read.
    void ClickNext() {
        tutorial->nextButton->onClick.Invoke();
        harness->Step();
    }
    std::string StageState() const { return tutorial->animator->CurrentStateName(0); }

    Tutorial* tutorial = nullptr;
};

TEST_F(TutorialTest, TheCounterTextsAndAnimationsFollowTheStepsAndTheLastOpensTheBossOnce) {
    LoadTutorial();
    const Loc& loc = Loc::Instance();
    EXPECT_EQ(Shown(tutorial->stepText), "[ 1 / 5 ]");
    EXPECT_EQ(Shown(tutorial->instructionText), loc.Get("InstructionStandalone1"));
    EXPECT_EQ(Shown(tutorial->nextButtonText), loc.Get("NextButton"));
    EXPECT_EQ(StageState(), "Step1") << "step 1 plays no animation";

    // Step 1 has no entry, so step n is read at index n - 2: step 2 gives TutorialStep2Intro and
    // step 5 gives TutorialStep5.
    const char* states[] = {"TutorialStep2Intro", "TutorialStep3", "TutorialStep4",
                            "TutorialStep5"};
    for (int step = 2; step <= 5; ++step) {
        ClickNext();
        SCOPED_TRACE(step);
        EXPECT_EQ(Shown(tutorial->stepText), "[ " + std::to_string(step) + " / 5 ]");
        EXPECT_EQ(Shown(tutorial->instructionText),
                  loc.Get("InstructionStandalone" + std::to_string(step)));
        EXPECT_EQ(StageState(), states[step - 2]);
    }
    EXPECT_EQ(Shown(tutorial->nextButtonText), loc.Get("PlayButton"));
    // If both tags shared one text, the check before this would pass without any change of label.
    EXPECT_NE(Shown(tutorial->nextButtonText), loc.Get("NextButton"));
    EXPECT_FALSE(Requested(Constants::SceneBossFight));

    // Invoked directly and not through ClickNext, so that both clicks land with no step between
    // them, like a fast double click on the play button.
    tutorial->nextButton->onClick.Invoke();
    tutorial->nextButton->onClick.Invoke();
    EXPECT_TRUE(Requested(Constants::SceneBossFight));
    EXPECT_EQ(tutorial->CurrentStep(), 5) << "the play button leaves, it counts no further";
    EXPECT_TRUE(harness->StepUntil(
        [] { return engine::SceneManager::GetSceneByName("Tutorial_Didoz_VS_Skull") != nullptr; },
        900));
}

TEST_F(TutorialTest, TheTutorialPlaysThroughItsBossOnToFloor1) {
    LoadTutorial();
    // Four clicks lead from step 1 to step 5, and the fifth leaves for the boss.
    for (int i = 0; i < 5; ++i) {
        ClickNext();
    }
    TutorialController* explanations = nullptr;
    // BossObject does not exist until the boss scene is loaded, so every try looks it up again and
    // treats null as not ready. Waiting for the panel as well makes sure that there is an
    // explanation to skip.
    ASSERT_TRUE(harness->StepUntil(
        [&] {
            engine::GameObject* object = engine::GameObject::Find("BossObject");
            explanations = object != nullptr ? object->GetComponent<TutorialController>() : nullptr;
            return explanations != nullptr && explanations->panel->ActiveInHierarchy();
        },
        60 * 10));
    // The boss scene was reached by playing and not through LoadBoss, so controller is filled in
    // by hand.
    controller = harness->Find("Scene")->GetComponent<BossFightController>();
    // The third skip goes past the last explanation and starts the fight, which is why the
    // sequence can be pressed after a single step.
    for (int i = 0; i < 3; ++i) {
        explanations->SkipCurrentTutorialStep();
    }
    harness->Step();
    for (const Step step : Sequence()) {
        Press(step);
    }
    ASSERT_TRUE(StepUntilLeaving());
    ASSERT_TRUE(harness->StepUntil(
        [] {
            return engine::SceneManager::SceneCount() == 1 &&
                   engine::SceneManager::ActiveSceneName() == Constants::SceneGame;
        },
        60 * 15));
    EXPECT_EQ(GameProgression::Instance().CurrentGameInfo().CurrentLevelId, 1);
    EXPECT_EQ(Store().GetInt("profile_1_currentlevelid", 0), 1) << "the profile exists from here";
}

// A tag is built from prefix, page number and suffix: page 3 is Instruction3AppleTV on TvOS,
// Instruction3 on Android and IPhone, and InstructionStandalone3 on Standalone. No scene is
// needed, as a Tutorial on the stack can load its own list of texts.
TEST_F(TutorialTest, EachPlatformFamilyReadsItsOwnInstructions) {
    struct Case {
        engine::PlatformId platform;
        const char* prefix;
        const char* suffix;
    };
    const Case cases[] = {{engine::PlatformId::TvOS, "Instruction", "AppleTV"},
                          {engine::PlatformId::Android, "Instruction", ""},
                          {engine::PlatformId::IPhone, "Instruction", ""},
                          {engine::PlatformId::Standalone, "InstructionStandalone", ""}};
    for (const Case& c : cases) {
        // Has to come before the tags and the texts are asked for, because both depend on the
        // current platform.
        engine::Platform::SetOverride(c.platform);
        SCOPED_TRACE(std::string(engine::Platform::Name(c.platform)));
        for (int n = 1; n <= 5; ++n) {
            EXPECT_EQ(Tutorial::InstructionTag(n), c.prefix + std::to_string(n) + c.suffix);
        }
        Tutorial t;
        t.LoadInstructions();
        for (int n = 1; n <= 5; ++n) {
            const std::string text = Loc::Instance().Get(Tutorial::InstructionTag(n));
            // Pages count from 1 and the list from 0, so page 5 is found at index 4.
            EXPECT_EQ(t.Instructions()[static_cast<std::size_t>(n - 1)], text);
            EXPECT_NE(text, Tutorial::InstructionTag(n)) << "the tag has a text";
        }
    }
}

// Starts inside the boss scene without the instruction pages. BossObject comes with that scene, so
// ctrl is looked up only after LoadBoss has returned.
class TutorialBossTest : public testing::BossSceneFixture {
protected:
    void SetUp() override {
        BossSceneFixture::SetUp();
        LoadBoss(0);
        ctrl = engine::GameObject::Find("BossObject")->GetComponent<TutorialController>();
        ASSERT_NE(ctrl, nullptr);
    }
    std::string PanelText() const { return ctrl->text->text; }
    bool PanelShown() const { return ctrl->panel->ActiveInHierarchy(); }

    TutorialController* ctrl = nullptr;
};

TEST_F(TutorialBossTest, TheIntroShowsTheExplanationsInTurnAndNeverGoesBack) {
    ASSERT_TRUE(harness->StepUntil([this] { return PanelShown(); }, 60 * 4));
    EXPECT_EQ(PanelText(), Loc::Instance().Get("TutorialStep1"));
    EXPECT_EQ(ctrl->CurrentStep(), 1);
    // Two skips take the step from 1 to 3 while the intro keeps playing; a third would start the
    // fight.
    ctrl->SkipCurrentTutorialStep();
    ctrl->SkipCurrentTutorialStep();
    EXPECT_EQ(PanelText(), Loc::Instance().Get("TutorialStep3"));
    // The intro's own event for step 2 comes late: step 3 stays.
    harness->Step(60 * 6);
    EXPECT_EQ(ctrl->CurrentStep(), 3);
    EXPECT_EQ(PanelText(), Loc::Instance().Get("TutorialStep3"));
    EXPECT_FALSE(Inputs::Enabled) << "the explanations hold the fight";
}

TEST_F(TutorialBossTest, SkippingPastTheThirdExplanationStartsTheFightAtOnce) {
    ASSERT_TRUE(harness->StepUntil([this] { return PanelShown(); }, 60 * 4));
    // Leaves out what the intro has sent so far, so the single OnAnimationCompleted counted below
    // comes from the skips.
    recorder->Clear();
    for (int i = 0; i < 3; ++i) {
        ctrl->SkipCurrentTutorialStep();
    }
    // No step is taken between the third skip and these checks, so hiding the panel, enabling
    // input, showing the HUD and stopping the view's animator all have to happen inside that call.
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(ctrl->nextButton->ActiveInHierarchy());
    EXPECT_EQ(recorder->Count("OnAnimationCompleted"), 1u);
    EXPECT_TRUE(Inputs::Enabled);
    EXPECT_TRUE(controller->HUD->ActiveSelf());
    EXPECT_EQ(view->CurrentStep(), 0);
    EXPECT_FALSE(view->ViewAnimator()->Enabled()) << "the intro no longer drives the actors";
    // A late click changes nothing.
    ctrl->SkipCurrentTutorialStep();
    EXPECT_EQ(recorder->Count("OnAnimationCompleted"), 1u);

    harness->Step();
    for (const Step step : Sequence()) {
        Press(step);
    }
    // Didoz's victory brings the closing words, without the skip button.
    ASSERT_TRUE(harness->StepUntil([this] { return PanelShown(); }, 60 * 6));
    EXPECT_EQ(PanelText(), Loc::Instance().Get("TutorialOutro"));
    EXPECT_FALSE(ctrl->nextButton->ActiveInHierarchy());
    ASSERT_TRUE(StepUntilLeaving());
    EXPECT_EQ(GameProgression::Instance().CurrentGameInfo().CurrentLevelId, 1);
}

// The counterpart to skipping: with no call to the controller, the intro's own events lead the
// explanations to step 3, and the panel is hidden again when the intro ends.
TEST_F(TutorialBossTest, AnUntouchedIntroEndsByItselfAndTheFightBegins) {
    FinishIntro();
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(controller->HUD->ActiveSelf());
    EXPECT_EQ(ctrl->CurrentStep(), 3);
}

} // namespace
} // namespace doorsworth
