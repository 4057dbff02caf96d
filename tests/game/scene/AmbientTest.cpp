/*
 * Runs small scene components inside a stepped engine harness and watches what they do to
 * animators, sprites, input and their own objects. The base fixture builds the harness, an input
 * system, an empty scene and an event recorder; each test then adds its objects, steps frames and
 * reads the state back. Time passes only through those steps, so waits of many seconds are exact
 * and quick. Objects whose components need settings are created inactive, filled in and then
 * activated.
 */
#include "scene/DestroyIfPlatform.h"
#include "scene/MovingHold.h"
#include "scene/PlayRandomAnim.h"
#include "scene/RandomEvent.h"
#include "scene/SceneComponents.h"
#include "support/FreshState.h"

#include "core/GameEventManager.h"
#include "input/InputKeyboard.h"
#include "input/Inputs.h"
#include "support/EventRecorder.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/app/Engine.h"
#include "engine/harness/Harness.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace doorsworth {
namespace {

using engine::AnimatorController;

class AmbientTest : public ::testing::Test {
protected:
    // First, so that it is the last to go.
    testing::FreshState fresh;

    void SetUp() override {
        // The harness comes first: the system, the scene and the recorder are all set up on the
        // engine it starts.
        harness = std::make_unique<engine::Harness>();
        RegisterSceneComponents();
        engine::Engine::AddSystem(inputSystem, engine::InputSystem::ORDER);
        engine::SceneManager::CreateScene("Game");
        recorder = std::make_unique<testing::EventRecorder>();
    }
    // The input system is declared after the harness and so would be destroyed before it. Ending
    // the harness here means the engine stops while the system it was given still exists.
    void TearDown() override {
        recorder.reset();
        harness.reset();
    }

    // Builds a transition by state name. It is taken on its trigger, or with an empty trigger on
    // its exit time, where 1.0 means the state has played through once. The target stays unset
    // until Controller() looks the name up.
    static AnimatorController::Transition To(const std::string& state, const std::string& trigger,
                                             std::optional<float> exitTime = std::nullopt) {
        AnimatorController::Transition t;
        t.to = state;
        t.trigger = trigger;
        t.exitTime = exitTime;
        return t;
    }
    static std::shared_ptr<const AnimatorController>
    Controller(std::vector<std::string> triggers, std::vector<AnimatorController::State> states) {
        AnimatorController::Layer layer;
        layer.name = "Base";
        layer.states = std::move(states);
        // Targets are resolved only once all states are in the layer, because a transition may
        // name a state that is listed later, as Idle does with Scare.
        for (auto& state : layer.states) {
            for (auto& t : state.transitions) {
                t.target = layer.FindState(t.to);
            }
        }
        return std::make_shared<AnimatorController>("Test", std::move(triggers),
                                                    std::vector<AnimatorController::Layer>{layer});
    }

    // Turns seconds into frames at 60 per second. Adding 0.5 rounds to the nearest frame, so a
    // product that lands just under a whole number does not lose one: 0.2 s is 12 frames and 19.9
    // s is 1194.
    void StepSeconds(double seconds) { harness->Step(static_cast<int>(seconds * 60.0 + 0.5)); }

    std::unique_ptr<engine::Harness> harness;
    engine::InputSystem inputSystem;
    std::unique_ptr<testing::EventRecorder> recorder;
};

// The idle scare: three seconds long, announcing its end with its last event.
class IdleScareTest : public AmbientTest {
protected:
    static constexpr double SCARE = 3.0;

    void SetUp() override {
        AmbientTest::SetUp();
        auto& object = engine::GameObject::Create("Scene");
        object.AddComponent<InputKeyboard>();
        auto& animator = object.AddComponent<engine::Animator>();
        // The event sits on the clip's last moment and names the function to call, which is how
        // the end of the scare reaches RandomEvent.
        engine::AnimationEvent end;
        end.time = static_cast<float>(SCARE);
        end.function = "OnAnimationEndedRandomEvent";
        auto clip = std::make_shared<engine::AnimationClip>(
            "Scare", static_cast<float>(SCARE), false, std::vector<engine::AnimationCurve>{},
            std::vector<engine::AnimationEvent>{end});
        // Idle leaves for Scare only on the trigger, and Scare returns by itself when its clip has
        // played through, so one trigger gives one scare.
        animator.SetController(Controller(
            {"PlayIdleAnim"}, {{"Idle", nullptr, "", 1.0f, {To("Scare", "PlayIdleAnim")}},
                               {"Scare", clip, "", 1.0f, {To("Idle", "", 1.0f)}}}));
        this->animator = &animator;
        object.AddComponent<RandomEvent>().anim = &animator;
        // One frame lets the new components start before a test begins to count seconds. It adds
        // 1/60 s to the wait, well inside the margins the tests leave.
        harness->Step();
    }

    // Presses the arrow through the scripted input and steps three frames, 0.05 s, so that the key
    // is read and the command has gone out before the caller looks at the recorder.
    void PressLeft() {
        engine::InputSystem::Script().Press(engine::Key::LeftArrow);
        harness->Step(3);
    }

    engine::Animator* animator = nullptr;
};

// The scare starts at about 20 s and ends at about 23 s. The steps up to the second check add up
// to 20.1 + 0.05 + 3 = 23.15 s, so 19.5 s more is still short of the next scare and a further
// second passes it.
TEST_F(IdleScareTest, TwentyIdleSecondsPlayTheScareWhichBlocksInputUntilItEnds) {
    StepSeconds(19.9);
    EXPECT_TRUE(Inputs::Enabled);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    StepSeconds(0.2);
    EXPECT_FALSE(Inputs::Enabled);
    EXPECT_EQ(animator->CurrentStateName(), "Scare");

    PressLeft();
    EXPECT_EQ(recorder->Count("OnLeft"), 0u) << "arrows during the scare publish nothing";

    StepSeconds(SCARE);
    EXPECT_TRUE(Inputs::Enabled);
    EXPECT_EQ(recorder->Count("OnAnimationCompleted"), 1u);
    // The next scare waits twenty seconds from the end of this one.
    StepSeconds(19.5);
    EXPECT_TRUE(Inputs::Enabled);
    StepSeconds(1.0);
    EXPECT_FALSE(Inputs::Enabled);
}

// By the second check about 38 s have gone by, yet only 19 since the key press, so input is still
// enabled. Another 1.5 s brings the wait since the press past twenty.
TEST_F(IdleScareTest, CommandBeforeTheTwentySecondsRestartsTheWait) {
    StepSeconds(19.0);
    PressLeft();
    EXPECT_EQ(recorder->Count("OnLeft"), 1u);
    StepSeconds(19.0);
    EXPECT_TRUE(Inputs::Enabled);
    StepSeconds(1.5);
    EXPECT_FALSE(Inputs::Enabled);
}

TEST_F(IdleScareTest, WaitStandsStillWhileTheGameIsPaused) {
    engine::Time::SetTimeScale(0.0f);
    // Sixty real seconds are three times the wait, so a countdown on unscaled time would have
    // fired by now.
    StepSeconds(60.0);
    EXPECT_TRUE(Inputs::Enabled);
    engine::Time::SetTimeScale(1.0f);
}

// Counts the entries into each state of its object's animator.
class EntryCounter : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& info, int) override {
        entries.push_back(info.name);
    }
    std::vector<std::string> entries;
};

// Weights 2 and 1 make a deck of three picks. Each run of three picks in a row must hold A twice
// and B once, in whatever order, which is stricter than a proportion over the whole run.
TEST_F(AmbientTest, WeightedTriggersFireInProportionOverEveryDeck) {
    auto& object = engine::GameObject::Create("Didoz");
    // Kept inactive until the state name, the weights and the counter are in place, so that no
    // component wakes up half configured.
    object.SetActive(false);
    auto& animator = object.AddComponent<engine::Animator>();
    animator.SetController(
        Controller({"Pick", "A", "B"},
                   {{"Idle", nullptr, "", 1.0f, {To("Choose", "Pick")}},
                    {"Choose", nullptr, "", 1.0f, {To("VariantA", "A"), To("VariantB", "B")}},
                    {"VariantA", nullptr, "", 1.0f, {To("Idle", "", 1.0f)}},
                    {"VariantB", nullptr, "", 1.0f, {To("Idle", "", 1.0f)}}}));
    auto& random = object.AddComponent<PlayRandomAnim>();
    random.state = "Choose";
    random.weightedTriggersList = {{"A", 2}, {"B", 1}};
    auto& counter = object.AddComponent<EntryCounter>();
    object.SetActive(true);
    harness->Step();

    constexpr int DECKS = 5;
    for (int i = 0; i < 3 * DECKS; ++i) {
        animator.SetTrigger("Pick");
        // Four frames must cover the whole round from Idle through Choose and a variant back to
        // Idle. If a round took longer, the next Pick would come too early and the count of
        // variants below would fall short.
        harness->Step(4);
    }
    std::vector<std::string> variants;
    for (const std::string& name : counter.entries) {
        // A match at position 0 is a prefix test; it leaves out the entries into Idle and Choose.
        if (name.rfind("Variant", 0) == 0) {
            variants.push_back(name);
        }
    }
    // Must stop the test on a mismatch, because the loop below indexes up to 3 * DECKS - 1.
    ASSERT_EQ(variants.size(), 3u * DECKS);
    for (int deck = 0; deck < DECKS; ++deck) {
        std::map<std::string, int> counts;
        for (int i = 0; i < 3; ++i) {
            ++counts[variants[static_cast<std::size_t>(3 * deck + i)]];
        }
        EXPECT_EQ(counts["VariantA"], 2) << "deck " << deck;
        EXPECT_EQ(counts["VariantB"], 1) << "deck " << deck;
    }
}

class MovingHoldTest : public AmbientTest {
protected:
    // Wraps after three pictures, so Frame(3) is Frame(0) again; a test that needs a fourth
    // distinct one has to load it elsewhere. The comparisons rely on repeated loads of a path
    // giving the same sprite.
    static std::shared_ptr<const engine::Sprite> Frame(int i) {
        return engine::Resources::Load<engine::Sprite>("Art/Didoz/idle" + std::to_string(i % 3));
    }
};

TEST_F(MovingHoldTest, SingleFrameNeverChangesThePicture) {
    auto& object = engine::GameObject::Create("Candle");
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    auto& hold = object.AddComponent<MovingHold>();
    hold.animationSprites = {Frame(0)};
    // The renderer starts on a picture outside the list, so even one write by the component would
    // be noticed.
    renderer.sprite = Frame(1);
    harness->Step(120);
    EXPECT_EQ(renderer.sprite, Frame(1));
    EXPECT_EQ(hold.FrameIndex(), 0);
}

TEST_F(MovingHoldTest, FourFramesAtTwelvePerSecondCycleInOrder) {
    auto& object = engine::GameObject::Create("Candle");
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    auto& hold = object.AddComponent<MovingHold>();
    // Four distinct pictures.
    hold.animationSprites = {Frame(0), Frame(1), Frame(2),
                             engine::Resources::Load<engine::Sprite>("Art/Didoz/afraid")};
    ASSERT_NE(hold.animationSprites[3], nullptr);

    // At 240 steps a second a flip every 1/12 s falls every 20 steps, fine enough to time each one
    // to within about a step.
    constexpr double DT = 1.0 / 240.0;
    std::vector<int> shown;
    std::vector<double> at;
    harness->Step(1, DT);
    for (int i = 0; i < 240 * 2; ++i) {
        harness->Step(1, DT);
        if (shown.empty() || shown.back() != hold.FrameIndex()) {
            shown.push_back(hold.FrameIndex());
            at.push_back(engine::Time::TimeSinceStart());
        }
        // The picture on show stays until the first flip.
        if (shown.size() > 1) {
            EXPECT_EQ(renderer.sprite,
                      hold.animationSprites[static_cast<std::size_t>(hold.FrameIndex())]);
        }
    }
    // Two seconds hold 480 / 20 = 24 flips, and the first index seen adds one entry, so about 25
    // are expected. The bounds leave room for where in the cycle the sampling starts.
    ASSERT_GE(shown.size(), 23u);
    ASSERT_LE(shown.size(), 26u);
    for (std::size_t i = 1; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i], (shown[i - 1] + 1) % 4);
        // The first entry is stamped when sampling starts and not at a flip, so the gap up to the
        // second entry is not a full interval.
        if (i >= 2) {
            EXPECT_NEAR(at[i] - at[i - 1], 1.0 / 12.0, DT * 1.01);
        }
    }
}

struct PlatformCase {
    engine::PlatformId platform;
    bool removed;
};

class DestroyIfPlatformTest : public AmbientTest,
                              public ::testing::WithParamInterface<PlatformCase> {};

// Only the standalone flag is set, so the phone and TV cases must leave the object alone. The weak
// handle tests as false once the object is gone, without keeping it alive, and the frame gives a
// deferred removal time to happen.
TEST_P(DestroyIfPlatformTest, StandaloneOnlyRemovesTheObjectOnDesktopsAlone) {
    engine::Platform::SetOverride(GetParam().platform);
    auto& object = engine::GameObject::Create("QuitButton");
    object.SetActive(false);
    object.AddComponent<DestroyIfPlatform>().platforms.standalone = true;
    engine::Weak<engine::GameObject> weak(object);
    object.SetActive(true);
    harness->Step();
    EXPECT_EQ(!weak, GetParam().removed);
}

INSTANTIATE_TEST_SUITE_P(Platforms, DestroyIfPlatformTest,
                         ::testing::Values(PlatformCase{engine::PlatformId::Standalone, true},
                                           PlatformCase{engine::PlatformId::Android, false},
                                           PlatformCase{engine::PlatformId::IPhone, false},
                                           PlatformCase{engine::PlatformId::TvOS, false}),
                         [](const auto& info) {
                             // The platform's name becomes part of the test name, so it has to be
                             // unique and made of letters and digits.
                             return std::string(engine::Platform::Name(info.param.platform));
                         });

} // namespace
} // namespace doorsworth
