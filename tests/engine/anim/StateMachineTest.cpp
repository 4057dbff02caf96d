/*
 * Tests the state machine without a scene or an animator: controllers and clips are parsed from
 * text in this code, and a listener records each enter, exit, event and written value. The fixture
 * starts the machine and drops the first entries from the record, so a test sees only what it
 * causes itself. Time moves by the seconds given to Update, while Play ends and enters states
 * before it returns. The later tests check extreme speeds, the errors of the two parsers and how
 * curves blend between keys.
 */
#include "engine/anim/StateMachine.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace engine {
namespace {

// A room with two doors: each door state plays a 1 s clip with events and returns to Idle.
constexpr const char* OPEN_LEFT = R"(
length: 1
curves:
  - {path: Door, property: Transform.localPosition, keys: [[0, [0, 0]], [1, [2, 4]]]}
  - {path: Door, property: SpriteRenderer.sprite, keys: [[0, Closed], [0.5, Open]]}
events:
  - {time: 0, function: Start}
  - {time: 0.5, function: TriggerOpenDoor}
  - {time: 1, function: End, string: left}
)";
constexpr const char* BLINK = R"(
length: 0.5
loop: true
events: [{time: 0.25, function: Blink}]
)";
// Both door states use the same one-second clip, the right one at speed 2 and so in half a second.
// exitTime is a share of the state's length, 1 being its end. Feedback names no default, and
// Scare, Flash and Rest have no clip, which are cases of their own below.
constexpr const char* CONTROLLER = R"(
triggers: [PlayIdleAnim, Flash]
layers:
  - name: Base
    default: Idle
    states:
      - name: Idle
        clip: Blink
        transitions: [{to: Scare, trigger: PlayIdleAnim}]
      - name: OpenLeftDoor
        clip: OpenLeft
        transitions: [{to: Idle, exitTime: 1}]
      - name: OpenRightDoor
        clip: OpenLeft
        speed: 2
        transitions: [{to: Idle, exitTime: 1}]
      - name: Scare
        transitions: [{to: Idle, exitTime: 1}]
      - name: Flash
    anyState: [{to: Flash, trigger: Flash}]
  - name: Feedback
    states: [{name: Rest}, {name: Pulse, clip: Blink}]
)";

// Hooks run after their line is logged, so whatever a hook makes the machine do, such as a Play
// from inside an event, is logged after its cause.
class Recorder : public StateMachine::Listener {
public:
    void OnStateEnter(const AnimatorStateInfo& info, int layer) override {
        log.push_back("enter " + info.name + "@" + std::to_string(layer));
        if (onEnter)
            onEnter(info);
    }
    void OnStateExit(const AnimatorStateInfo& info, int layer) override {
        log.push_back("exit " + info.name + "@" + std::to_string(layer));
        if (onExit)
            onExit(info);
    }
    void OnAnimationEvent(const AnimationEvent& e, int) override {
        log.push_back(e.function + (e.hasString ? "(" + e.stringParameter + ")" : ""));
        if (onEvent)
            onEvent(e);
    }
    void WriteValue(const AnimationCurve& c, const AnimatedValue& v) override {
        // Only the last value of a curve is kept. A curve without a path gets a key that begins
        // with the colon, such as ":a".
        values[c.path + ":" + c.property] = v;
    }
    // Hands over the log and leaves it empty, so each comparison covers what happened since the
    // last Take.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    std::map<std::string, AnimatedValue> values;
    std::function<void(const AnimatorStateInfo&)> onEnter, onExit;
    std::function<void(const AnimationEvent&)> onEvent;
};

class StateMachineTest : public ::testing::Test {
protected:
    static std::shared_ptr<const AnimatorController> Controller() {
        return AnimatorController::Parse(CONTROLLER, "Room", [](const std::string& path) {
            // Clip paths are resolved by this callback: OpenLeft gives the door clip, and every
            // other path gives the looping one.
            return AnimationClip::Parse(path == "OpenLeft" ? OPEN_LEFT : BLINK, path);
        });
    }
    void SetUp() override {
        ASSERT_TRUE(controller);
        machine.Start();
        recorder.Take();
    }
    // The order matters: members are built from top to bottom, and the machine needs the
    // controller and the recorder.
    std::shared_ptr<const AnimatorController> controller = Controller();
    Recorder recorder;
    StateMachine machine{controller, recorder};
};

TEST_F(StateMachineTest, StartsInEveryLayersDefaultState) {
    StateMachine fresh{controller, recorder};
    EXPECT_EQ(fresh.CurrentStateName(), "");
    // Without a call to Start, the first Update enters the default states. Feedback declares none
    // and takes its first state, Rest.
    fresh.Update(0.01f);
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"enter Idle@0", "enter Rest@1"}));
    EXPECT_EQ(fresh.CurrentStateName(0), "Idle");
    EXPECT_EQ(fresh.CurrentStateName(1), "Rest");
}

TEST_F(StateMachineTest, ADoorStatePlaysItsEventsOnceAndReturnsToIdleAtItsEnd) {
    ASSERT_TRUE(machine.Play("OpenLeftDoor", 0, 0.0f));
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"exit Idle@0", "enter OpenLeftDoor@0"}));
    // The event at time 0 comes with the first Update and not with Play. A quarter of the way from
    // 0 to 2 gives x = 0.5, and the sprite holds Closed until the key at 0.5.
    machine.Update(0.25f);
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"Start"}));
    EXPECT_FLOAT_EQ(recorder.values["Door:Transform.localPosition"].numbers[0], 0.5f);
    EXPECT_EQ(recorder.values["Door:SpriteRenderer.sprite"].text, "Closed");
    machine.Update(0.25f);
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"TriggerOpenDoor"}));
    EXPECT_EQ(recorder.values["Door:SpriteRenderer.sprite"].text, "Open");
    EXPECT_NEAR(machine.CurrentState().normalizedTime, 0.5f, 1e-6);
    // The step lands on the end: the last event fires before the state is left, and the curves are
    // written at their final key, y = 4, though Idle is current afterwards.
    machine.Update(0.5f);
    EXPECT_EQ(recorder.Take(),
              (std::vector<std::string>{"End(left)", "exit OpenLeftDoor@0", "enter Idle@0"}));
    EXPECT_FLOAT_EQ(recorder.values["Door:Transform.localPosition"].numbers[1], 4.0f);
}

TEST_F(StateMachineTest, PlayingOverARunningStateEndsItInsideThePlayCall) {
    machine.Play("OpenLeftDoor");
    machine.Update(0.3f);
    recorder.Take();
    std::string currentDuringExit;
    recorder.onExit = [&](const AnimatorStateInfo& info) {
        EXPECT_NEAR(info.normalizedTime, 0.3f, 1e-6);
        currentDuringExit = machine.CurrentStateName();
    };
    machine.Play("OpenRightDoor", 0, 0.0f);
    EXPECT_EQ(recorder.Take(),
              (std::vector<std::string>{"exit OpenLeftDoor@0", "enter OpenRightDoor@0"}));
    EXPECT_EQ(currentDuringExit, ""); // ended before the next one began
    machine.Update(0.26f);            // speed 2: past half the clip
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"Start", "TriggerOpenDoor"}));
}

TEST_F(StateMachineTest, PlayFromANormalisedTimeSkipsWhatCameBefore) {
    machine.Play("OpenLeftDoor", 0, 0.6f);
    recorder.Take();
    // From 0.6 to 0.7 lies no event: those at 0 and 0.5 are behind, and being skipped they do not
    // fire late.
    machine.Update(0.1f);
    EXPECT_EQ(recorder.Take(), std::vector<std::string>{});
    EXPECT_NEAR(machine.CurrentState().normalizedTime, 0.7f, 1e-6);
}

TEST_F(StateMachineTest, StopFreezesTheStateUntilTheNextPlay) {
    machine.Play("OpenLeftDoor");
    machine.Update(0.2f);
    machine.Stop();
    recorder.Take();
    recorder.values.clear();
    for (int i = 0; i < 10; ++i)
        machine.Update(0.5f);
    EXPECT_TRUE(recorder.log.empty());
    EXPECT_TRUE(recorder.values.empty());
    EXPECT_EQ(machine.CurrentStateName(), "OpenLeftDoor"); // still running: Play will end it
    machine.Play("OpenRightDoor");
    EXPECT_EQ(recorder.Take(),
              (std::vector<std::string>{"exit OpenLeftDoor@0", "enter OpenRightDoor@0"}));
    machine.Update(0.1f);
    EXPECT_FALSE(recorder.values.empty());
}

TEST_F(StateMachineTest, TriggersWaitUntilATransitionTakesThem) {
    machine.Play("OpenLeftDoor");
    machine.SetTrigger("PlayIdleAnim"); // Idle is not running: the trigger waits
    machine.Update(1.0f);
    EXPECT_EQ(machine.CurrentStateName(), "Idle");
    // The Update that returned to Idle leaves the trigger set; Idle takes it in the next one.
    EXPECT_TRUE(machine.IsTriggerSet("PlayIdleAnim"));
    machine.Update(0.01f);
    EXPECT_EQ(machine.CurrentStateName(), "Scare");
    EXPECT_FALSE(machine.IsTriggerSet("PlayIdleAnim"));
    machine.Update(0.01f); // a state without a clip is over at once
    EXPECT_EQ(machine.CurrentStateName(), "Idle");
}

TEST_F(StateMachineTest, AnyStateTransitionsWinAndDoNotRestartTheirTarget) {
    machine.Play("OpenLeftDoor");
    machine.SetTrigger("Flash");
    machine.Update(0.1f);
    EXPECT_EQ(machine.CurrentStateName(), "Flash");
    recorder.Take();
    machine.SetTrigger("Flash");
    machine.Update(0.1f);
    EXPECT_EQ(recorder.Take(), std::vector<std::string>{});
}

TEST_F(StateMachineTest, LoopingClipsFireTheirEventsEveryCycle) {
    machine.Play("Pulse", 1);
    recorder.Take();
    for (int i = 0; i < 10; ++i)
        machine.Update(0.1f);
    // Idle on the base layer blinks too: twice a second on each layer.
    EXPECT_EQ(std::count(recorder.log.begin(), recorder.log.end(), "Blink"), 4);
    EXPECT_EQ(machine.CurrentStateName(1), "Pulse");
    EXPECT_EQ(machine.CurrentStateName(0), "Idle"); // layers run side by side
}

TEST_F(StateMachineTest, CallbacksMayPlayAnotherStateAndTheOldOneStopsAtOnce) {
    machine.Play("OpenLeftDoor");
    recorder.onEvent = [&](const AnimationEvent& e) {
        if (e.function == "TriggerOpenDoor")
            machine.Play("Flash");
    };
    recorder.Take();
    // Two seconds would reach the end of the clip, but the Play at 0.5 ends the state in mid-step,
    // so End(left) is not fired.
    machine.Update(2.0f);
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"Start", "TriggerOpenDoor",
                                                         "exit OpenLeftDoor@0", "enter Flash@0"}));
    EXPECT_EQ(machine.CurrentStateName(), "Flash");
}

TEST_F(StateMachineTest, UnknownNamesAreLoggedAndChangeNothing) {
    std::vector<std::string> logged;
    auto previous = Log::SetSink([&](LogChannel, std::string_view m) { logged.emplace_back(m); });
    Log::SetEchoToStderr(false);
    // Four refusals, one log line each: an unknown state, a layer that does not exist, a state of
    // another layer and an undeclared trigger.
    EXPECT_FALSE(machine.Play("Dance"));
    EXPECT_FALSE(machine.Play("Idle", 5));
    EXPECT_FALSE(machine.Play("Pulse", 0)); // on another layer
    machine.SetTrigger("Jump");
    Log::SetSink(previous);
    Log::SetEchoToStderr(true);
    EXPECT_EQ(logged.size(), 4u);
    EXPECT_TRUE(recorder.log.empty());
    EXPECT_EQ(machine.CurrentStateName(), "Idle");
}

// However fast a machine is driven, its clock stays a number: a looping clip writes values it
// holds and fires a bounded number of cycles' events, and a step to infinity moves nothing.
TEST(StateMachineSpeedTest, HugeAndInfiniteSpeedsKeepTheClockReadable) {
    constexpr const char* spin = R"(
length: 1
loop: true
curves: [{property: a, keys: [[0, 0], [1, 1]]}]
events: [{time: 0.5, function: Tick}]
)";
    const auto controller = AnimatorController::Parse(
        "layers: [{states: [{name: Spin, clip: Spin}]}]", "Fast",
        [&](const std::string&) { return AnimationClip::Parse(spin, "Spin"); });
    ASSERT_TRUE(controller);
    // The range of Tick events allowed at each speed. At 1e30 the step spans a vast number of
    // cycles, yet at most 65 may fire; at infinity the clock stays put and none does.
    const struct {
        float speed;
        long minTicks, maxTicks;
    } cases[] = {{1e30f, 1, 65}, {std::numeric_limits<float>::infinity(), 0, 0}};
    for (const auto& c : cases) {
        Recorder recorder;
        StateMachine machine{controller, recorder};
        // A normal step first, to 0.25: a value is written before the extreme speed is set, and
        // the event at 0.5 is still ahead.
        machine.Update(0.25f);
        machine.speed = c.speed;
        machine.Update(0.5f);
        const long ticks = std::count(recorder.log.begin(), recorder.log.end(), "Tick");
        EXPECT_GE(ticks, c.minTicks) << c.speed;
        EXPECT_LE(ticks, c.maxTicks) << c.speed;
        const float a = recorder.values[":a"].Number();
        // NaN fails both comparisons, so this refuses it as well as values outside the curve.
        EXPECT_TRUE(a >= 0.0f && a <= 1.0f) << c.speed << " wrote " << a;
        EXPECT_TRUE(std::isfinite(machine.CurrentState().normalizedTime)) << c.speed;
    }
}

TEST(AnimatorDataTest, BadControllersAndClipsNameTheLine) {
    const std::pair<const char*, const char*> controllers[] = {
        {"layers: []", "Bad:1: a controller needs at least one layer"},
        {"layers:\n  - name: A\n    states: []", "Bad:2: layer \"A\" has no states"},
        {"layers:\n  - default: Nope\n    states: [{name: A}]", "Bad:2: default state"},
        {"layers:\n  - states:\n    - name: A\n      transitions: [{to: B, exitTime: 1}]",
         "Bad:4: transition to unknown state \"B\""},
        {"layers:\n  - states:\n    - name: A\n      transitions: [{to: A, trigger: T}]",
         "Bad:4: trigger \"T\" is not declared"},
        {"layers:\n  - states:\n    - name: A\n      transitions: [{to: A}]",
         "needs an exit time or a trigger"},
        {"layers:\n  - states:\n    - {name: A, speed: .inf}", "Bad:3: a speed is a finite"},
        {"layers: [", "Bad:1"},
    };
    const std::pair<const char*, const char*> clips[] = {
        {"curves: [{property: X, keys: [[0, 1], [1, [1, 2]]]}]", "different kinds"},
        {"curves: [{keys: [[0, 1]]}]", "needs a property"},
        {"curves:\n  - property: X\n    keys: [[-1, 0]]", "Bad:3: times are finite"},
        {"events: [{time: 1}]", "needs a time and a function"},
        {"loop: true", "a looping clip needs a length"},
    };
    std::string logged;
    auto previous = Log::SetSink([&](LogChannel, std::string_view m) { logged = m; });
    Log::SetEchoToStderr(false);
    for (const auto& [text, expected] : controllers) {
        EXPECT_FALSE(AnimatorController::Parse(text, "Bad", {})) << text;
        EXPECT_NE(logged.find(expected), std::string::npos) << text << " logged " << logged;
    }
    for (const auto& [text, expected] : clips) {
        EXPECT_FALSE(AnimationClip::Parse(text, "Bad")) << text;
        EXPECT_NE(logged.find(expected), std::string::npos) << text << " logged " << logged;
    }
    Log::SetSink(previous);
    Log::SetEchoToStderr(true);
}

// Every cut of a good file is either read or refused with a log line; none crashes.
TEST(AnimatorDataTest, TruncatedFilesNeverCrashTheReaders) {
    Log::SetEchoToStderr(false);
    auto previous = Log::SetSink([](LogChannel, std::string_view) {});
    // Each text goes through both parsers, so a clip is also read as a controller and the reverse.
    // The cuts run from the empty text to the whole one.
    for (const char* source : {CONTROLLER, OPEN_LEFT, BLINK}) {
        const std::string text = source;
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            const std::string part = text.substr(0, cut);
            AnimatorController::Parse(part, "cut", [](const std::string&) { return nullptr; });
            if (auto clip = AnimationClip::Parse(part, "cut")) {
                // A cut may still parse as a shorter clip, so its curves are sampled too: what the
                // parser accepts has to be usable.
                for (const auto& curve : clip->Curves()) {
                    curve.Sample(0.5f);
                }
            }
        }
    }
    Log::SetSink(previous);
    Log::SetEchoToStderr(true);
}

TEST(AnimationCurveTest, BlendsNumbersAndHoldsFlagsAndTextsAndClampsOutside) {
    auto clip = AnimationClip::Parse(R"(
curves:
  - {property: a, keys: [[0.5, 1], [1.5, 3]]}
  - {property: b, keys: [[0, true], [1, false]]}
  - {property: c, stepped: true, keys: [[0, 0], [1, 1]]}
  - {property: d, keys: [[0, [0, 0, 0, 0]], [1, [1, 0.5, 0.25, 1]]]}
  - {property: e, keys: [[0, "#FFFFFF"], [1, "#FF000000"]]}
)",
                                     "clip");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->Length(), 1.5f);
    const auto& c = clip->Curves();
    ASSERT_EQ(c.size(), 5u);
    // The keys are at 0.5 and 1.5: time 0 gives the first value, time 9 the last, and time 1 lies
    // halfway, so (1 + 3) / 2 = 2.
    EXPECT_FLOAT_EQ(c[0].Sample(0).Number(), 1);
    EXPECT_FLOAT_EQ(c[0].Sample(1).Number(), 2);
    EXPECT_FLOAT_EQ(c[0].Sample(9).Number(), 3);
    EXPECT_TRUE(c[1].Sample(0.99f).flag);
    EXPECT_FALSE(c[1].Sample(1).flag);
    EXPECT_FLOAT_EQ(c[2].Sample(0.99f).Number(), 0);
    EXPECT_EQ(c[3].Sample(0.5f).size, 4);
    EXPECT_FLOAT_EQ(c[3].Sample(0.5f).numbers[3], 0.5f);
    // Colour texts become four numbers and blend, unlike other texts. Without alpha digits a
    // colour is opaque: halfway from "#FFFFFF" to "#FF000000" red stays at 1, while green and
    // alpha fall from 1 to 0.5.
    const AnimatedValue pink = c[4].Sample(0.5f);
    EXPECT_EQ(pink.size, 4);
    EXPECT_FLOAT_EQ(pink.numbers[0], 1.0f);
    EXPECT_FLOAT_EQ(pink.numbers[1], 0.5f);
    EXPECT_FLOAT_EQ(pink.numbers[3], 0.5f);
}

} // namespace
} // namespace engine
