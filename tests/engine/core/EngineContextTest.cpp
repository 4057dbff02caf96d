/*
 * Checks two layers of engine state: StateSet, which holds one object per type, and EngineContext,
 * whose scopes nest and put the previous context back. Much of it is about the order of
 * destruction. Small types log when they are made and destroyed, and a component reads the clock
 * while it is being destroyed, so the tests see that order from the inside.
 */
#include "core/TestComponents.h"

#include "engine/context/EngineContext.h"
#include "engine/context/StateSet.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

// Writes "<name>+" when made and "<name>-" when destroyed; `other` asks its set for a
// second type while it is made.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}
// Each N is a type of its own, so a set can hold Piece<1> and Piece<2> side by side.
template <int N>
struct Piece {
    Piece() { Log().push_back(std::to_string(N) + "+"); }
    ~Piece() { Log().push_back(std::to_string(N) + "-"); }
};
struct Needy {
    explicit Needy(engine::StateSet& set) { set.Get<Piece<9>>(); }
    ~Needy() { Log().push_back("needy-"); }
};

TEST(StateSetTest, MakesEachTypeOnceAndDestroysLastMadeFirst) {
    Log().clear();
    {
        engine::StateSet set;
        Piece<1>& one = set.Get<Piece<1>>();
        EXPECT_EQ(&set.Get<Piece<1>>(), &one);
        EXPECT_EQ(set.Find<Piece<2>>(), nullptr);
        set.Get<Piece<2>>();
        // Made while Needy is made, so destroyed after it.
        set.Get<Needy>([&set] { return std::make_unique<Needy>(set); });
        // `one` dangles from here on and is not used again.
        set.Put(std::make_unique<Piece<1>>()); // replaces the first, which goes at once
        // The new Piece<1> is made before the old one goes, hence "1+" ahead of "1-"; Needy logs
        // nothing when made.
        EXPECT_THAT(Log(), ElementsAre("1+", "2+", "9+", "1+", "1-"));
        Log().clear();
    }
    // The replacement counts as made last, so it goes first, not in the place of the one it
    // replaced.
    EXPECT_THAT(Log(), ElementsAre("1-", "needy-", "9-", "2-"));
}

TEST(EngineContextTest, AFreshContextStartsFromNothingAndPutsThePreviousBack) {
    engine::EngineContext::Scope outer;
    engine::Time::BeginFrame(0.25);
    engine::Screen::SetSize({800, 600});
    engine::Platform::SetOverride(engine::PlatformId::TvOS);
    engine::SceneManager::CreateScene("Outer");
    {
        engine::EngineContext::Scope inner;
        EXPECT_EQ(&engine::EngineContext::Current(), &inner.Context());
        EXPECT_EQ(engine::Time::FrameCount(), 0);
        EXPECT_EQ(engine::Screen::Width(), 1920);
        EXPECT_EQ(engine::Platform::Current(), engine::PlatformId::Standalone);
        EXPECT_EQ(engine::SceneManager::GetSceneByName("Outer"), nullptr);
        // Advances the inner clock alone; the outer one must still show a single frame of 0.25 s
        // below.
        engine::Time::BeginFrame(0.1);
    }
    EXPECT_EQ(&engine::EngineContext::Current(), &outer.Context());
    EXPECT_EQ(engine::Time::FrameCount(), 1);
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.25f);
    EXPECT_EQ(engine::Screen::Width(), 800);
    EXPECT_EQ(engine::Platform::Current(), engine::PlatformId::TvOS);
    EXPECT_NE(engine::SceneManager::GetSceneByName("Outer"), nullptr);
}

// Seen from its OnDestroy: a context's scenes unload while the rest of its state is still there.
struct ClockReader : engine::Component {
    // Set by the test to a list that outlives the context.
    std::vector<std::string>* seen = nullptr;
    void OnDestroy() override {
        seen->push_back("destroyed at frame " + std::to_string(engine::Time::FrameCount()));
    }
};

TEST(EngineContextTest, ItsScenesUnloadFirstWhenItGoes) {
    std::vector<std::string> seen;
    {
        engine::EngineContext::Scope scope;
        engine::Scene& scene = engine::SceneManager::CreateScene("Doomed");
        engine::GameObject::Create("Reader", scene).AddComponent<ClockReader>().seen = &seen;
        engine::GameObject::Create("Kept", engine::SceneManager::KeptScene())
            .AddComponent<ClockReader>()
            .seen = &seen;
        for (int i = 0; i < 3; ++i) {
            engine::Time::BeginFrame(0.1);
        }
    }
    // Three frames were begun, so reading 3 shows that the clock was still there when both scenes,
    // the kept one included, were unloaded.
    EXPECT_THAT(seen, ElementsAre("destroyed at frame 3", "destroyed at frame 3"));
}

} // namespace
