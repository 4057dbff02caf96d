#include "engine/harness/Harness.h"
#include "core/TestComponents.h"
#include "engine/app/Engine.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

namespace {

// Keeps a reference to the caller's log, so the log must outlive it.
struct StepRecorder : engine::EngineSystem {
    explicit StepRecorder(std::vector<std::string>& out, std::string n) : log(out), name(n) {}
    std::vector<std::string>& log;
    std::string name;
    void BeginFrame() override { log.push_back(name + ".Begin"); }
    void AfterUpdate() override { log.push_back(name + ".After"); }
    void Render() override { log.push_back(name + ".Render"); }
    void EndFrame() override { log.push_back(name + ".End"); }
};

TEST(HarnessTest, SystemsRunAroundTheUpdatesInOrder) {
    engine::Harness harness(DOORSWORTH_TEST_DATA_DIR "/core");
    std::vector<std::string> log;
    StepRecorder late(log, "late");
    StepRecorder early(log, "early");
    engine::Engine::AddSystem(late, 100);
    // Added second but with the lower number, so it runs first in every phase.
    engine::Engine::AddSystem(early, -100);
    struct Marker : engine::Component {
        std::vector<std::string>* log = nullptr;
        void Update() override { log->push_back("Update"); }
    };
    // Update dereferences the pointer without a check, so it has to be set before the first step.
    engine::GameObject::Create("M").AddComponent<Marker>().log = &log;
    harness.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"early.Begin", "late.Begin", "Update", "early.After",
                                             "late.After", "early.End", "late.End"}));
    log.clear();
    harness.SetRender(true);
    harness.Step();
    // Rendering comes after both AfterUpdate calls: two Begin, one Update and two After entries
    // fill indices 0 to 4.
    EXPECT_EQ(log[5], "early.Render");
    engine::Engine::RemoveSystem(early);
    log.clear();
    harness.Step();
    EXPECT_EQ(log.front(), "late.Begin");
}

TEST(HarnessTest, SystemRemovedOrThrowingDuringAStepIsHandled) {
    engine::Harness harness(DOORSWORTH_TEST_DATA_DIR "/core");
    std::vector<std::string> log;
    auto victim = std::make_unique<StepRecorder>(log, "victim");
    struct Remover : engine::EngineSystem {
        std::unique_ptr<StepRecorder>* victim = nullptr;
        void BeginFrame() override {
            // Null from the second step on, when only the throw is left.
            if (*victim) {
                engine::Engine::RemoveSystem(**victim);
                victim->reset(); // gone for good: calling it now would touch freed memory
            }
            throw std::runtime_error("every frame");
        }
    } remover;
    remover.victim = &victim;
    engine::Engine::AddSystem(remover, 0);
    // Order 1 puts the victim after the remover, so it is already destroyed when its turn comes in
    // the same step. An empty log shows that it was not called.
    engine::Engine::AddSystem(*victim, 1);
    engine::Log::SetEchoToStderr(false);
    harness.Step();
    harness.Step();
    engine::Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.empty());
}

TEST(HarnessTest, EachHarnessStartsFromNothing) {
    {
        engine::Harness harness(DOORSWORTH_TEST_DATA_DIR "/core");
        enginetest::RegisterTestComponents();
        ASSERT_TRUE(harness.LoadScene("Second"));
        engine::Time::SetTimeScale(0.0f);
        // A time scale of 0 stops scaled time, not the frame count, which still reaches 5.
        harness.Step(5, 0.5);
        EXPECT_EQ(engine::Time::FrameCount(), 5);
        EXPECT_NE(harness.Find("Other"), nullptr);
    }
    // The first harness ended with the block above, so its scene, frame count and time scale must
    // all be gone here.
    engine::Harness harness(DOORSWORTH_TEST_DATA_DIR "/core");
    EXPECT_EQ(harness.Find("Other"), nullptr);
    EXPECT_EQ(engine::SceneManager::SceneCount(), 0u);
    EXPECT_EQ(engine::Time::FrameCount(), 0);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    harness.Step(60);
    EXPECT_NEAR(engine::Time::TimeSinceStart(), 1.0, 1e-9) << "fixed steps of 1/60 s";
}

TEST(HarnessTest, ShutdownListenersRunOnceInOrderWhileTheScenesAreStillThere) {
    engine::Harness harness(DOORSWORTH_TEST_DATA_DIR "/core");
    enginetest::RegisterTestComponents();
    ASSERT_TRUE(harness.LoadScene("Second"));
    std::vector<std::string> log;
    engine::Engine::AddShutdownListener(
        [&] { log.push_back(harness.Find("Other") != nullptr ? "first, scene there" : "first"); });
    const int removed = engine::Engine::AddShutdownListener([&] { log.push_back("removed"); });
    engine::Engine::AddShutdownListener([&] { throw std::runtime_error("a faulty listener"); });
    engine::Engine::AddShutdownListener([&] { log.push_back("last"); });
    engine::Engine::RemoveShutdownListener(removed);
    engine::Log::SetEchoToStderr(false);
    engine::Engine::Shutdown();
    engine::Engine::Shutdown(); // the app's end comes once, however many ways ask for it
    engine::Log::SetEchoToStderr(true);
    EXPECT_EQ(log, (std::vector<std::string>{"first, scene there", "last"}));
}

} // namespace
