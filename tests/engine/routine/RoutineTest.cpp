/*
 * Checks how coroutine routines are started, resumed, stopped and ended on a component. Runner
 * holds small routines that write to its log; a test starts one, steps the harness frame by frame
 * and compares the log. A routine runs up to its first wait inside StartRoutine, and later parts
 * run during steps. Routines belong to the component, so its object's state and end decide whether
 * they go on.
 */
#include "engine/routine/Routine.h"
#include "engine/harness/Harness.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Routine;

namespace {

class Runner : public engine::Component {
public:
    std::vector<std::string> log;

    Routine Frames() {
        log.push_back("begin");
        co_await engine::NextFrame();
        log.push_back("frame " + std::to_string(engine::Time::FrameCount()));
        co_await engine::NextFrame();
        log.push_back("frame " + std::to_string(engine::Time::FrameCount()));
    }
    Routine Seconds(double s) {
        co_await engine::WaitSeconds(s);
        log.push_back("waited at " + std::to_string(engine::Time::FrameCount()));
    }
    Routine Until(const bool& flag) {
        // The routine keeps a reference, not a copy, so a later change is seen and the caller's
        // flag must outlive the wait.
        co_await engine::WaitUntil([&flag] { return flag; });
        log.push_back("until");
    }
    Routine Child() {
        co_await engine::NextFrame();
        log.push_back("child done");
    }
    Routine Parent() {
        co_await Child();
        log.push_back("parent done");
    }
    Routine Forever() {
        for (;;) {
            co_await engine::NextFrame();
            log.push_back("tick");
        }
    }
    // Restarts itself the way a fader does: stop everything, then start afresh.
    Routine Restarter(int generation) {
        co_await engine::NextFrame();
        log.push_back("restart " + std::to_string(generation));
        if (generation < 3) {
            for (int i = 0; i < 8; ++i) {
                StartRoutine(Forever()); // grows the list while this routine runs
            }
            // This stops the running routine too, but takes hold only at its next wait, so the
            // line after still starts the next generation. Only generation 3 skips this branch and
            // reaches the last log line.
            StopAllRoutines();
            StartRoutine(Restarter(generation + 1));
        }
        co_await engine::NextFrame();
        log.push_back("not reached " + std::to_string(generation));
    }
    Routine Throws() {
        co_await engine::NextFrame();
        throw std::runtime_error("bad");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    engine::Harness harness{DOORSWORTH_TEST_DATA_DIR "/core"};
    // Created after the harness, as the member order sets; the fixture only refers to the
    // component, which goes when its object is destroyed.
    Runner& runner = GameObject::Create("R").AddComponent<Runner>();
};

TEST_F(RoutineTest, RunsAtOnceThenOncePerFrame) {
    harness.Step(); // frame 1
    runner.StartRoutine(runner.Frames());
    EXPECT_EQ(runner.log, (std::vector<std::string>{"begin"}));
    harness.Step(3);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"begin", "frame 2", "frame 3"}));
    EXPECT_FALSE(runner.HasRoutines());
}

TEST_F(RoutineTest, GameSecondsStandStillAtTimeScaleZero) {
    runner.StartRoutine(runner.Seconds(0.5));
    harness.Step(10, 0.025); // 0.25 s
    engine::Time::SetTimeScale(0.0f);
    harness.Step(100, 0.025);
    EXPECT_TRUE(runner.log.empty());
    engine::Time::SetTimeScale(1.0f);
    // 0.5 s is 20 steps of 0.025 s. Ten ran before the stop, so nine more reach 0.475 s and the
    // tenth ends the wait, at frame 10 + 100 + 10 = 120.
    harness.Step(9, 0.025);
    EXPECT_TRUE(runner.log.empty());
    harness.Step(1, 0.025);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"waited at 120"}));
}

TEST_F(RoutineTest, UntilAndNestedRoutines) {
    bool flag = false;
    runner.StartRoutine(runner.Until(flag));
    runner.StartRoutine(runner.Parent());
    harness.Step(2);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"child done", "parent done"}));
    flag = true;
    harness.Step();
    EXPECT_EQ(runner.log.back(), "until");
}

TEST_F(RoutineTest, StopsOnRequestAndWithItsComponent) {
    auto id = runner.StartRoutine(runner.Forever());
    harness.Step(2);
    EXPECT_EQ(runner.log.size(), 2u);
    runner.StopRoutine(id);
    harness.Step(2);
    EXPECT_EQ(runner.log.size(), 2u);

    runner.StartRoutine(runner.Forever());
    runner.StartRoutine(runner.Forever());
    runner.StopAllRoutines();
    harness.Step();
    EXPECT_EQ(runner.log.size(), 2u);

    // Destroyed with its object: the routine frame is freed, nothing runs after.
    bool flag = false;
    runner.StartRoutine(runner.Until(flag));
    // The runner and its log go with the object, so nothing reads them from here on and the
    // remaining steps only have to run through.
    GameObject::Destroy(runner.Object());
    harness.Step();
    flag = true;
    harness.Step(2);
}

TEST_F(RoutineTest, RoutineMayStopAllAndStartAfreshFromInside) {
    runner.StartRoutine(runner.Restarter(1));
    // One generation runs per frame and the fourth frame ends the last. No "tick" appears, as the
    // Forever routines are stopped before they are first resumed.
    harness.Step(6);
    EXPECT_EQ(runner.log,
              (std::vector<std::string>{"restart 1", "restart 2", "restart 3", "not reached 3"}));
    EXPECT_FALSE(runner.HasRoutines());
}

TEST_F(RoutineTest, PausedWhileTheObjectIsInactive) {
    runner.StartRoutine(runner.Forever());
    runner.Object().SetActive(false);
    harness.Step(3);
    EXPECT_TRUE(runner.log.empty());
    runner.Object().SetActive(true);
    // The paused frames are not made up for: one step gives one line.
    harness.Step();
    EXPECT_EQ(runner.log.size(), 1u);
}

TEST_F(RoutineTest, ThrowingRoutineEndsWithALogLine) {
    engine::Log::SetEchoToStderr(false);
    int errors = 0;
    auto previous = engine::Log::SetSink(
        [&](engine::LogChannel c, std::string_view) { errors += c == engine::LogChannel::Error; });
    runner.StartRoutine(runner.Throws());
    // The exception must not leave Step: it ends the routine and becomes a single line on the
    // Error channel.
    harness.Step(3);
    engine::Log::SetSink(previous);
    engine::Log::SetEchoToStderr(true);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(runner.HasRoutines());
}

} // namespace
