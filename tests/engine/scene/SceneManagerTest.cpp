/*
 * Checks the order in which scenes are loaded, activated and unloaded, and what survives. The
 * fixture records load and unload events while test components note their own calls in a shared
 * list. LoadScene on the manager only queues the change, and a harness step applies it; the
 * harness's own LoadScene has it done on return. Asynchronous loads and unloads return an
 * operation that the tests, or a routine, watch until it is done.
 */
#include "core/TestComponents.h"
#include "engine/harness/Harness.h"
#include "engine/platform/Log.h"
#include "engine/routine/Routine.h"

#include <gtest/gtest.h>

#include <algorithm>

using engine::GameObject;
using engine::LoadSceneMode;
using engine::SceneManager;
using enginetest::Moments;

namespace {

class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() : harness(DOORSWORTH_TEST_DATA_DIR "/core") {
        enginetest::RegisterTestComponents();
        // The list is shared between tests, so calls noted by an earlier test are dropped first.
        Moments().clear();
        SceneManager::AddLoadedListener(
            [this](engine::Scene& s, LoadSceneMode) { events.push_back("loaded " + s.Name()); });
        SceneManager::AddUnloadedListener(
            [this](const engine::Scene& s) { events.push_back("unloaded " + s.Name()); });
    }
    engine::Harness harness;
    std::vector<std::string> events;
};

TEST_F(SceneManagerTest, LoadIsAppliedAtTheStartOfTheNextFrame) {
    ASSERT_TRUE(SceneManager::LoadScene("First"));
    EXPECT_EQ(GameObject::Find("Scene"), nullptr);
    harness.Step();
    ASSERT_NE(GameObject::Find("Scene"), nullptr);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "First");
    EXPECT_EQ(events, (std::vector<std::string>{"loaded First"}));
    // Awake for the whole scene before the first Start; the inactive branch sleeps.
    EXPECT_EQ(Moments(), (std::vector<std::string>{"Scene.Awake", "Scene.OnEnable", "Scene.Start",
                                                   "Scene.Update"}));
}

TEST_F(SceneManagerTest, SingleLoadReplacesAdditiveKeepsAndKeptObjectsSurvive) {
    ASSERT_TRUE(harness.LoadScene("First"));
    GameObject::DontDestroyOnLoad(*GameObject::Find("Scene"));
    ASSERT_TRUE(harness.LoadScene("Second", LoadSceneMode::Additive));
    EXPECT_EQ(SceneManager::SceneCount(), 2u);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "First") << "an added scene does not take over";
    GameObject& transient = GameObject::Create("Transient");
    // A new object joins the active scene, First, so it goes when that scene is replaced.
    EXPECT_EQ(&transient.OwnerScene(), SceneManager::GetSceneByName("First"));

    ASSERT_TRUE(harness.LoadScene("Second"));
    EXPECT_EQ(SceneManager::SceneCount(), 1u);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Second");
    EXPECT_NE(GameObject::Find("Scene"), nullptr) << "kept across the load";
    EXPECT_EQ(GameObject::Find("Transient"), nullptr);
    // The single load unloads both scenes, the last added first, before the new one is reported as
    // loaded.
    EXPECT_EQ(events, (std::vector<std::string>{"loaded First", "loaded Second", "unloaded Second",
                                                "unloaded First", "loaded Second"}));
}

// Keeps the next root alive when its own scene goes, as a persistent service might.
class Rescuer : public engine::Component {
public:
    void OnDestroy() override {
        if (GameObject* keep = GameObject::Find("Keep")) {
            GameObject::DontDestroyOnLoad(*keep);
        }
        destroyed.push_back(Object().Name());
    }
    // Static, so the names can still be read after the components are destroyed; the test clears
    // it first.
    static inline std::vector<std::string> destroyed;
};

TEST_F(SceneManagerTest, OnDestroyMayRescueAnotherRootDuringUnload) {
    ASSERT_TRUE(harness.LoadScene("Second"));
    Rescuer::destroyed.clear();
    GameObject::Create("Keep"); // before the one that rescues it, so the roots shift under it
    GameObject::Create("First").AddComponent<Rescuer>();
    GameObject::Create("Last").AddComponent<Rescuer>();
    // Replacing the scene destroys its roots. When "First" goes, "Keep" leaves the list ahead of
    // it and the later roots move down one place, yet "Last" must still be destroyed, and once
    // only.
    ASSERT_TRUE(harness.LoadScene("Second"));
    EXPECT_EQ(Rescuer::destroyed, (std::vector<std::string>{"First", "Last"}));
    EXPECT_NE(GameObject::Find("Keep"), nullptr);
}

TEST_F(SceneManagerTest, BadSceneIsRefusedAndTheGameGoesOn) {
    engine::Log::SetEchoToStderr(false);
    std::vector<std::string> errors;
    auto previous = engine::Log::SetSink(
        [&](engine::LogChannel, std::string_view m) { errors.emplace_back(m); });
    ASSERT_TRUE(harness.LoadScene("Second"));
    EXPECT_FALSE(SceneManager::LoadScene("Broken"));
    EXPECT_FALSE(SceneManager::LoadScene("NoSuchScene"));
    // The plain call refuses at once with false; the asynchronous one still returns an operation,
    // which ends as done but not succeeded.
    auto op = SceneManager::LoadSceneAsync("Broken");
    harness.Step();
    engine::Log::SetSink(previous);
    engine::Log::SetEchoToStderr(true);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(op->Succeeded());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Second");
    // Other lines come first (the scene road logs every load).
    const auto named = std::ranges::find_if(errors, [](const std::string& line) {
        // The message has to name the file, the line and the field, so that the mistake can be
        // found in the scene.
        return line.find("Scenes/Broken.yaml:5: field 'Probe.sped'") != std::string::npos;
    });
    EXPECT_NE(named, errors.end());
}

TEST_F(SceneManagerTest, HeldActivationStopsAtNinetyPercent) {
    ASSERT_TRUE(harness.LoadScene("Second"));
    auto op = SceneManager::LoadSceneAsync("First", LoadSceneMode::Additive);
    // Set before the first step, since that step would otherwise activate the scene. While held,
    // loading stops at 0.9 and the scene cannot be found by name.
    op->allowSceneActivation = false;
    EXPECT_FLOAT_EQ(op->Progress(), 0.0f);
    harness.Step(3);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(SceneManager::GetSceneByName("First"), nullptr);
    op->allowSceneActivation = true;
    harness.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_NE(SceneManager::GetSceneByName("First"), nullptr);

    auto unload = SceneManager::UnloadSceneAsync("Second");
    // An unload waits for the next step just as a load does.
    EXPECT_FALSE(unload->IsDone());
    harness.Step();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "First") << "the active scene moves on";
}

// The loading-screen pattern: a routine loads the next scene added, waits for it, unloads its
// own scene.
class Loader : public engine::Component {
public:
    void Start() override { StartRoutine(Run()); }
    engine::Routine Run() {
        auto op = SceneManager::LoadSceneAsync("First", LoadSceneMode::Additive);
        co_await engine::WaitForOperation(op);
        loaded = SceneManager::GetSceneByName("First") != nullptr;
        // This unload destroys the component that runs the routine, so code placed after this wait
        // would not be reached.
        co_await engine::WaitForOperation(SceneManager::UnloadSceneAsync("Second"));
    }
    bool loaded = false;
};

TEST_F(SceneManagerTest, RoutineWaitsForAnAsyncLoadThenUnloadsItsOwnScene) {
    ASSERT_TRUE(harness.LoadScene("Second"));
    // A weak reference, because the component is gone by the time it is read.
    engine::Weak<Loader> loader(GameObject::Find("Other")->AddComponent<Loader>());
    harness.Step(5);
    EXPECT_EQ(loader.Get(), nullptr) << "its scene is gone, and the routine with it";
    EXPECT_EQ(SceneManager::SceneCount(), 1u);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "First");
}

} // namespace
