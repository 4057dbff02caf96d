/*
 * Checks what the scene code adds on wide screens and leaves alone on narrow ones. The
 * parameterised fixture writes the wide-screen flag directly instead of measuring a display, then
 * each test builds its objects by hand and steps the harness so that the components act. The last
 * test needs no flag set: it calls the room loader itself, twice, on one resource table.
 */
#include "scene/CameraSize.h"
#include "scene/RoomResources.h"
#include "scene/SpriteExtensionLoader.h"
#include "scene/SpriteResizer.h"
#include "scene/TutorialExtensionLoader.h"
#include "support/FreshState.h"

#include "engine/core/GameObject.h"
#include "engine/harness/Harness.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace doorsworth {
namespace {

class WideScreenTest : public ::testing::TestWithParam<bool> {
protected:
    // First, so that it is the last to go.
    testing::FreshState fresh;

    // The flag is static, so it is written afresh for each parameter, before any component under
    // test exists to read it.
    void SetUp() override {
        harness = std::make_unique<engine::Harness>();
        engine::SceneManager::CreateScene("Game");
        CameraSize::isWideScreen = GetParam();
    }
    void TearDown() override { harness.reset(); }
    std::unique_ptr<engine::Harness> harness;
};

TEST_P(WideScreenTest, ResizerScalesItsSpritesOnceAndOnlyOnWideScreens) {
    const bool wide = GetParam();
    auto& candle = engine::GameObject::Create("Candle");
    auto& renderer = candle.AddComponent<engine::SpriteRenderer>();
    candle.GetTransform().SetLocalScale({2.0f, 1.0f});
    auto& resizer = engine::GameObject::Create("Resizer").AddComponent<SpriteResizer>();
    resizer.sprites = {&renderer};
    resizer.scale = 1.5f;
    // Three frames show that the scaling isn't repeated: 2.0 times 1.5 once is 3.0, while once per
    // frame would end at 6.75.
    harness->Step(3);
    const engine::Vector2 scale = candle.GetTransform().LocalScale();
    EXPECT_FLOAT_EQ(scale.x, wide ? 3.0f : 2.0f);
    EXPECT_FLOAT_EQ(scale.y, wide ? 1.5f : 1.0f);
}

TEST_P(WideScreenTest, TutorialShowsOneBackdropOnBothSidesOnlyOnWideScreens) {
    const bool wide = GetParam();
    auto& loader = engine::GameObject::Create("Sides").AddComponent<TutorialExtensionLoader>();
    auto& left = engine::GameObject::Create("Left").AddComponent<engine::SpriteRenderer>();
    auto& right = engine::GameObject::Create("Right").AddComponent<engine::SpriteRenderer>();
    left.SetEnabled(false);
    right.SetEnabled(false);
    // Only the right side starts with a picture. On a wide screen the two can therefore match only
    // if the loader has written to a side.
    right.sprite = engine::Resources::Load<engine::Sprite>("Art/Room/hint");
    loader.extensionLeft = &left;
    loader.extensionRight = &right;
    harness->Step();
    EXPECT_EQ(left.Enabled(), wide);
    EXPECT_EQ(right.Enabled(), wide);
    if (wide) {
        EXPECT_EQ(right.sprite, left.sprite);
    } else {
        EXPECT_NE(right.sprite, nullptr) << "nothing is loaded on a narrow screen";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, WideScreenTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Wide" : "Narrow"; });

TEST(RoomExtensionLoaderTest, LoadsTheRoomSidesOnceForTheLifeOfTheTable) {
    engine::Harness harness;
    engine::SceneManager::CreateScene("Game");
    auto& resources = engine::GameObject::Create("RoomResources").AddComponent<RoomResources>();
    SpriteExtensionLoader::LoadSpriteExtensionForGameRoom(resources);
    ASSERT_EQ(resources.WallsExtension.size(), 5u);
    for (std::size_t layout = 0; layout < 5; ++layout) {
        EXPECT_NE(resources.WallsExtension[layout], nullptr) << layout;
        EXPECT_NE(resources.FloorsExtension[layout], nullptr) << layout;
        EXPECT_NE(resources.FramesExtension[layout], nullptr) << layout;
        // Layouts 0 and 3 must keep a null right wall, so an entry filled for them fails just as a
        // missing one does for 1, 2 or 4.
        const bool ownRightWall = layout == 1 || layout == 2 || layout == 4;
        EXPECT_EQ(resources.WallsExtensionRight[layout] != nullptr, ownRightWall) << layout;
    }
    // A second entry into the room scene keeps what the table holds.
    const auto marker = engine::Resources::Load<engine::Sprite>("Art/Room/hint");
    // The marker stands in slot 0 as a detectable change: a second call that loaded again would
    // overwrite it.
    resources.WallsExtension[0] = marker;
    SpriteExtensionLoader::LoadSpriteExtensionForGameRoom(resources);
    EXPECT_EQ(resources.WallsExtension[0], marker);
}

} // namespace
} // namespace doorsworth
