/*
 * Loads a template by resource path, instantiates it and checks the copies against the test
 * components' event log. A repeated load must give the same template object, while each
 * Instantiate gives a new object tree under the given parent. A path that is missing or climbs out
 * of the folder gives null.
 */
#include "engine/scene/Template.h"
#include "core/TestComponents.h"
#include "engine/harness/Harness.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Template;

namespace {

TEST(TemplateTest, CopiesKeepTheTemplateNameAndWireTheirOwnReferences) {
    engine::Harness harness(DOORSWORTH_TEST_DATA_DIR "/core");
    enginetest::RegisterTestComponents();
    // The log is compared whole below, so entries left by an earlier test would break the match.
    enginetest::Moments().clear();
    auto panel = Template::Load("Templates/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel, Template::Load("templates/panel")) << "cached, found in any case";

    GameObject& parent = GameObject::Create("Canvas");
    GameObject& first = panel->Instantiate(&parent);
    GameObject& second = panel->Instantiate(&parent);
    EXPECT_EQ(first.Name(), "Panel");
    EXPECT_EQ(second.Name(), "Panel");
    EXPECT_EQ(first.Parent(), &parent);
    EXPECT_EQ(enginetest::Moments(), (std::vector<std::string>{"Panel.Awake", "Panel.OnEnable",
                                                               "Panel.Awake", "Panel.OnEnable"}));
    // Each copy's reference points into that copy.
    EXPECT_EQ(first.GetComponent<enginetest::Probe>()->target.Get(), first.FindChild("Button"));
    EXPECT_EQ(second.GetComponent<enginetest::Probe>()->target.Get(), second.FindChild("Button"));
}

TEST(TemplateTest, MissingTemplateGivesNone) {
    engine::Harness harness(DOORSWORTH_TEST_DATA_DIR "/core");
    // The echo switch is static, so it is put back at the end for later tests.
    engine::Log::SetEchoToStderr(false);
    EXPECT_EQ(Template::Load("Templates/Nothing"), nullptr);
    EXPECT_EQ(Template::Load("../Resources/Templates/Panel"), nullptr)
        << "no way out of the folder";
    engine::Log::SetEchoToStderr(true);
}

} // namespace
