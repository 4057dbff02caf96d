/*
 * Starts the game from scene data: the harness loads FirstScene, the registry supplies its
 * Bootstrap component, and that component sets off the start-up. The component types have to be
 * registered before a scene that names them is loaded. Launches are counted through the start-up's
 * step observer, so a second run would show even if it left the store unchanged.
 */
#include "startup/Bootstrap.h"

#include "loc/Loc.h"
#include "model/StoreFixture.h"
#include "startup/Boot.h"
#include "startup/GameComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/harness/Harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace doorsworth {
namespace {

// The first scene, read from data through the registry, the way the app starts the game.
class BootstrapTest : public testing::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        harness = std::make_unique<engine::Harness>(DOORSWORTH_TEST_DATA_DIR "/boot");
        RegisterGameComponents();
        // LaunchGame is the closing step, so the counter stands for start-ups that ran to their
        // end.
        Boot::SetStepObserver([this](std::string_view step) {
            if (step == "LaunchGame") {
                ++launches;
            }
        });
    }

    // The observer captures this fixture and is removed first; the harness and its scene then go
    // before the store's own tear-down.
    void TearDown() override {
        Boot::SetStepObserver(nullptr);
        harness.reset();
        StoreFixture::TearDown();
    }

    std::unique_ptr<engine::Harness> harness;
    int launches = 0;
};

TEST_F(BootstrapTest, FirstSceneRunsTheStartUpOnceAndDropsItsObject) {
    ASSERT_TRUE(harness->LoadScene("FirstScene"));
    EXPECT_NE(Boot::Instance(), nullptr);
    EXPECT_EQ(launches, 1);
    // The Bootstrap object is looked for only after a step, which lets its removal take effect.
    harness->Step();
    EXPECT_EQ(harness->Find("Bootstrap"), nullptr);
    EXPECT_NE(harness->Find("Stage"), nullptr);
    EXPECT_FALSE(Store().GetBool("firstBoot", true));
    EXPECT_EQ(Store().GetLong("CurrentSessionID", 0), 1);

    // Loading the first scene again only removes the new Bootstrap.
    ASSERT_TRUE(harness->LoadScene("FirstScene"));
    harness->Step();
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(harness->Find("Bootstrap"), nullptr);
    EXPECT_EQ(Store().GetLong("CurrentSessionID", 0), 1);
}

TEST_F(BootstrapTest, StoredLanguageIsForcedWithTextsFromTheEngineResources) {
    // Stored before the load, because the start-up reads it while the scene loads; the checks
    // follow without a step.
    Store().SetString("forceLanguage", "French");
    ASSERT_TRUE(harness->LoadScene("FirstScene"));
    EXPECT_EQ(Loc::Instance().GetLanguage(), Language::French);
    EXPECT_EQ(Loc::Instance().Get("Greeting"), "Bonjour");
    EXPECT_EQ(launches, 1);
}

TEST_F(BootstrapTest, GameTypesAreRegisteredOnceUnderTheirNames) {
    const engine::ComponentType* type = engine::ComponentRegistry::Find("Bootstrap");
    ASSERT_NE(type, nullptr);
    for (const char* other : {"LocText", "GameController"}) {
        EXPECT_NE(engine::ComponentRegistry::Find(other), nullptr) << other;
    }
    // A second registration keeps the first entry, so a ComponentType pointer taken earlier still
    // matches.
    RegisterGameComponents();
    EXPECT_EQ(engine::ComponentRegistry::Find("Bootstrap"), type);
}

} // namespace
} // namespace doorsworth
