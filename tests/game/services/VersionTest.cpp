/*
 * Checks how the version label is put together, and that the component writes it into the Text
 * beside it a single time, when its object is first activated.
 */
#include "services/Version.h"

#include "services/BundleVersionBindings.h"

#include "engine/core/GameObject.h"
#include "engine/harness/Harness.h"
#include "engine/platform/Version.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace doorsworth {
namespace {

TEST(Version, LabelJoinsTheVersionAndTheBuildNumberOrX) {
    EXPECT_EQ(Version::Label("1.4", ""), "v.1.4.X");
    EXPECT_EQ(Version::Label("1.4", "27"), "v.1.4.27");
}

TEST(Version, TheLabelIsSetOnceWhenTheTextFirstShows) {
    engine::Harness harness;
    BundleVersionBindings::bundleVersion.clear();
    engine::GameObject& object = engine::GameObject::Create("VersionText");
    // Inactive before the component is added, so the text stays empty until SetActive(true).
    object.SetActive(false);
    auto& text = object.AddComponent<engine::Text>();
    object.AddComponent<Version>();
    EXPECT_EQ(text.text, "");
    object.SetActive(true);
    // This build names no build number.
    EXPECT_EQ(text.text, "v." + std::string(engine::AppVersion()) + ".X");
    // A label written at each activation would overwrite this marker.
    text.text = "changed";
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(text.text, "changed");
}

} // namespace
} // namespace doorsworth
