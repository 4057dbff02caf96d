/*
 * Drives an Animator on a small door object through the harness and checks what reaches the scene:
 * transforms, activity, registered fields, component operations, state callbacks and sounds. Probe
 * components write what they receive into one journal, which shows the order of callbacks as well
 * as their number. The fixture registers the types, builds the door and steps one frame, so a test
 * begins in Idle; a frame is 1/60 s and the Open state lasts one second.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/MediaComponents.h"
#include "engine/anim/StateBehaviour.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/harness/Harness.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace engine {
namespace {

// Components are made by the registry or by AddComponent and have no link to the fixture, so they
// report through this static list. It outlives a test, and SetUp has to clear it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// What a renderer would be: a colour and a sprite path, set by name.
class Tint : public Component {
public:
    Color color = Color::White();
    std::string sprite;
};

// Receives the clip's events by name.
class DoorProbe : public Component {
public:
    void Creak(std::string how) { Journal().push_back("Creak " + how); }
    void Opened() { Journal().push_back("Opened"); }
};

// Follows the Open state, like a door callback of the game.
class OpenWatcher : public StateBehaviour {
public:
    void OnStateEnter(Animator& a, const AnimatorStateInfo& info, int) override {
        // The animator's own current name is recorded too, which pins the order: on entry the new
        // state is already current, on exit the name is empty because the old state has ended and
        // the next has not begun.
        Journal().push_back("enter " + info.name + " while " + a.CurrentStateName());
    }
    void OnStateExit(Animator& a, const AnimatorStateInfo& info, int) override {
        Journal().push_back("exit " + info.name + " current '" + a.CurrentStateName() + "'");
    }
};

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        // Clip data and scene files reach these members by the registered names, so registration
        // comes before any object or scene uses them.
        ComponentRegistry::Register<Tint>("Tint")
            .Field("color", &Tint::color)
            .Field("sprite", &Tint::sprite);
        ComponentRegistry::Register<DoorProbe>("DoorProbe")
            .Operation<std::string>("Creak", &DoorProbe::Creak)
            .Operation("Opened", &DoorProbe::Opened);
        ComponentRegistry::Register<OpenWatcher>("OpenWatcher");
        RegisterMediaComponents();
        door = &GameObject::Create("Door");
        leaf = &GameObject::Create("Leaf", door);
        tint = &leaf->AddComponent<Tint>();
        door->AddComponent<DoorProbe>();
        OpenWatcher& watcher = door->AddComponent<OpenWatcher>();
        // The behaviour hears of this state alone, which is why the journals below have no line
        // for Idle.
        watcher.state = "Open";
        animator = &door->AddComponent<Animator>();
        animator->controllerPath = "Anim/Door";
        Log::SetEchoToStderr(false);
        harness.Step(); // Start: the default state
    }
    void TearDown() override { Log::SetEchoToStderr(true); }

    Harness harness{std::string(DOORSWORTH_TEST_DATA_DIR) + "/anim"};
    GameObject* door = nullptr;
    GameObject* leaf = nullptr;
    Tint* tint = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ClipsWriteTransformsActivityAndRegisteredFieldsAndCallOperations) {
    ASSERT_EQ(animator->CurrentStateName(), "Idle");
    animator->Play("Open");
    harness.Step(30); // half a second
    EXPECT_NEAR(leaf->GetTransform().LocalPosition().x, 1.0f, 0.05f);
    EXPECT_NEAR(tint->color.a, 0.5f, 0.05f);
    EXPECT_EQ(tint->sprite, "Sprites/Open");
    EXPECT_TRUE(leaf->ActiveSelf());
    // Frame 55, about 0.92 s: the clip has switched the leaf off but still runs. Ten frames more
    // make 65, past its one second, and the state returns to Idle.
    harness.Step(25);
    EXPECT_FALSE(leaf->ActiveSelf());
    harness.Step(10);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"enter Open while Open", "Creak loud", "Opened",
                                                   "exit Open current ''"}));
}

TEST_F(AnimatorTest, PlayingOverARunningStateRunsItsExitCallbackInsideThePlayCall) {
    animator->Play("Open");
    harness.Step(10);
    Journal().clear();
    animator->Play("Open", 0, 0.0f);
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"exit Open current ''", "enter Open while Open"}));
}

TEST_F(AnimatorTest, ADisabledMachineNeitherAdvancesNorWrites) {
    animator->Play("Open");
    harness.Step(6);
    const float x = leaf->GetTransform().LocalPosition().x;
    const float time = animator->GetCurrentAnimatorStateInfo().normalizedTime;
    animator->SetEnabled(false);
    // A value set by hand, which a write from the disabled animator would replace. The 120 frames
    // are two seconds, twice the clip's length.
    leaf->GetTransform().SetLocalPosition({-5, 0});
    harness.Step(120);
    EXPECT_EQ(leaf->GetTransform().LocalPosition().x, -5.0f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, time);
    EXPECT_TRUE(Journal().size() == 1); // only the entry
    animator->SetEnabled(true);
    harness.Step();
    // Going past the old x shows that the clip resumed from about 0.1 and did not start over.
    EXPECT_GT(leaf->GetTransform().LocalPosition().x, x);
}

TEST_F(AnimatorTest, ClipsFollowTheGameClock) {
    animator->Play("Open");
    Time::SetTimeScale(0.0f);
    harness.Step(120);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
    Time::SetTimeScale(0.5f);
    harness.Step(60);
    // 60 frames at half scale are 0.5 s of game time, half of the one-second clip.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 0.02f);
    Time::SetTimeScale(1.0f);
}

TEST_F(AnimatorTest, TriggersAndUnknownNamesFromData) {
    std::vector<std::string> logged;
    auto previous = Log::SetSink([&](LogChannel, std::string_view m) { logged.emplace_back(m); });
    // Goes through the registry by name, as an operation named in data does; the trigger is taken
    // by the next step.
    EXPECT_TRUE(ComponentRegistry::Call(*animator, "SetTrigger", std::string("Knock")));
    harness.Step();
    EXPECT_EQ(animator->CurrentStateName(), "Open");
    animator->Play("Dance");
    animator->SetTrigger("Kick");
    // The sink refers to a local vector, so it goes before the assertion that can leave the test
    // early.
    Log::SetSink(previous);
    EXPECT_EQ(animator->CurrentStateName(), "Open");
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0].find("Dance"), std::string::npos);
    EXPECT_NE(logged[1].find("Kick"), std::string::npos);
}

TEST_F(AnimatorTest, AnimatorsSoundsAndBehavioursComeFromSceneData) {
    InstallSdlWavDecoder();
    // The audio engine is a singleton; plays recorded by earlier tests would spoil the count of
    // one below.
    AudioEngine::Instance().Reset();
    ASSERT_TRUE(harness.LoadScene("HauntedDoor")); // alone: SetUp's door goes
    GameObject* haunted = GameObject::Find("Door");
    ASSERT_TRUE(haunted);
    Animator* a = haunted->GetComponent<Animator>();
    ASSERT_TRUE(a);
    const auto& plays = AudioEngine::Instance().Recorder()->Plays();
    // No frame has been stepped since the load, so the source started while the scene was opening.
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].group, "SFX");
    EXPECT_FLOAT_EQ(plays[0].volume, 0.5f);
    EXPECT_TRUE(haunted->GetComponent<AudioSource>()->isPlaying());

    harness.Step();
    Journal().clear();
    a->SetTrigger("Knock");
    harness.Step(70);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"enter Open while Open", "Creak loud", "Opened",
                                                   "exit Open current ''"}));
    EXPECT_EQ(haunted->FindChild("Leaf")->GetComponent<Tint>()->sprite, "Sprites/Open");
    AudioEngine::Instance().Reset();
}

// A state, trigger or operation that resolves to nothing is one log line each, however often it
// is used; the animator goes on.
TEST_F(AnimatorTest, NamesThatResolveToNothingAreLoggedOnceEach) {
    std::vector<std::string> logged;
    auto previous = Log::SetSink([&](LogChannel, std::string_view m) { logged.emplace_back(m); });
    GameObject& bare = GameObject::Create("Bare"); // no component has Creak or Opened
    bare.AddComponent<OpenWatcher>().state = "Opn";
    Animator& a = bare.AddComponent<Animator>();
    a.controllerPath = "Anim/Door";
    harness.Step();
    // Each round lasts 70 frames, longer than the clip, so both events come round twice and a
    // second log line would show.
    for (int round = 0; round < 2; ++round) {
        a.Play("Dance");
        a.SetTrigger("Kick");
        a.Play("Open", 0, 0.0f);
        harness.Step(70);
    }
    Log::SetSink(previous);
    EXPECT_EQ(a.CurrentStateName(), "Idle") << "played through both times";
    const auto count = [&logged](const std::string& word) {
        return std::count_if(logged.begin(), logged.end(), [&word](const std::string& line) {
            return line.find(word) != std::string::npos;
        });
    };
    EXPECT_EQ(count("\"Opn\""), 1);
    EXPECT_EQ(count("Dance"), 1);
    EXPECT_EQ(count("Kick"), 1);
    EXPECT_EQ(count("calls Creak"), 1);
    EXPECT_EQ(count("calls Opened"), 1);
}

} // namespace
} // namespace engine
