/*
 * Runs scripted input through the harness's frame loop and compares what a component reads from
 * Input during Update with an exact list, so extra, missing or reordered events all fail. The
 * fixture opens the engine context, builds the harness and then installs the input system. Each
 * test queues steps on the shared script and moves the harness forward to play them.
 */
#include "engine/input/InputSystem.h"
#include "engine/context/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/harness/Harness.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Records what a gameplay component sees in its Update.
class Reader : public Component {
public:
    void Update() override {
        if (Input::GetKeyDown(Key::LeftArrow))
            seen.push_back("left");
        // The cast drops the fraction, so a tap at 539.9 is recorded as "press 539".
        if (Input::GetMouseButtonDown(0))
            seen.push_back("press " + std::to_string(int(Input::MousePosition().x)));
        if (Input::GetMouseButtonUp(0))
            seen.push_back("release " + std::to_string(int(Input::MousePosition().x)));
    }
    std::vector<std::string> seen;
};

class InputSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SetUp runs after the members are built, so this follows the harness's constructor. The
        // repeated call must not double any event.
        InputSystem::Install();
        InputSystem::Install();
    }
    // First, so that it is the last to go.
    EngineContext::Scope context;
    Harness harness;
};

TEST_F(InputSystemTest, ScriptedInputReachesComponentsThroughTheHarness) {
    Reader& reader = GameObject::Create("Reader").AddComponent<Reader>();
    InputSystem::Script()
        .Hold(Key::LeftArrow, 90)
        .Release(Key::LeftArrow)
        .TapAt(539.9f)
        .Swipe({900, 500}, {700, 500}, 10);
    // The steps have to outlast the whole script, which Done() confirms below.
    harness.Step(120);
    EXPECT_EQ(reader.seen, (std::vector<std::string>{"left", "press 539", "release 539",
                                                     "press 900", "release 700"}));
    EXPECT_TRUE(InputSystem::Script().Done());
}

// Each harness resets the engine's systems; installing again must bring input back.
TEST_F(InputSystemTest, InstallingAgainAfterAResetWorks) {
    Reader& reader = GameObject::Create("Reader").AddComponent<Reader>();
    InputSystem::Script().Press(Key::LeftArrow);
    harness.Step(3);
    EXPECT_EQ(reader.seen, std::vector<std::string>{"left"});
}

} // namespace
} // namespace engine
