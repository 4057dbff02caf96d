/*
 * Checks that a camera gets the orthographic size set for the screen's aspect ratio, and when that
 * choice is made again. Each test sets the screen before the camera object is activated, because
 * activation makes the first choice. MakeCamera gives every ratio class its own number, so the
 * resulting size tells which class was picked.
 */
#include "scene/CameraSize.h"
#include "support/FreshState.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/harness/Harness.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace doorsworth {
namespace {

// A screen in pixels with the size MakeCamera assigns to its class and the expected wide-screen
// flag.
struct RatioCase {
    const char* name;
    int width;
    int height;
    float size;
    bool wide;
};

class CameraSizeTest : public ::testing::TestWithParam<RatioCase> {
protected:
    // First, so that it is the last to go.
    testing::FreshState fresh;

    void SetUp() override {
        harness = std::make_unique<engine::Harness>();
        engine::SceneManager::CreateScene("Game");
    }
    void TearDown() override { harness.reset(); }

    // A camera whose sizes tell the ratio classes apart.
    engine::Camera& MakeCamera() {
        auto& object = engine::GameObject::Create("Main Camera");
        // The sizes have to be in place before the component wakes, as it reads them on
        // activation.
        object.SetActive(false);
        auto& camera = object.AddComponent<engine::Camera>();
        auto& sizes = object.AddComponent<CameraSize>();
        sizes.x5_4 = 1.0f;
        sizes.x4_3 = 2.0f;
        sizes.x3_2 = 3.0f;
        sizes.x16_10 = 4.0f;
        sizes.x16_9 = 5.0f;
        sizes.x19p5_9 = 6.0f;
        object.SetActive(true);
        return camera;
    }

    std::unique_ptr<engine::Harness> harness;
};

TEST_P(CameraSizeTest, ChoosesTheSizeOfTheRatioClass) {
    engine::Screen::SetSize({GetParam().width, GetParam().height});
    // The flag is static and would survive from an earlier camera, so it starts at the opposite
    // value and passes only if the component writes it.
    CameraSize::isWideScreen = !GetParam().wide;
    const engine::Camera& camera = MakeCamera();
    EXPECT_FLOAT_EQ(camera.orthographicSize, GetParam().size);
    EXPECT_EQ(CameraSize::isWideScreen, GetParam().wide);
}

// The ratio is width over height: 1280 / 1024 = 1.25 is 5:4, and 2340 / 1080 = 2.17 is 19.5:9, the
// one wide case. Portrait gives 0.56, below every class, and falls to the 5:4 size.
INSTANTIATE_TEST_SUITE_P(Screens, CameraSizeTest,
                         ::testing::Values(RatioCase{"R5x4", 1280, 1024, 1.0f, false},
                                           RatioCase{"R4x3", 1024, 768, 2.0f, false},
                                           RatioCase{"R3x2", 2160, 1440, 3.0f, false},
                                           RatioCase{"R16x10", 1280, 800, 4.0f, false},
                                           RatioCase{"R16x10Large", 2560, 1600, 4.0f, false},
                                           RatioCase{"R16x9", 1920, 1080, 5.0f, false},
                                           RatioCase{"R19p5x9", 2340, 1080, 6.0f, true},
                                           RatioCase{"Portrait", 1080, 1920, 1.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

using CameraResizeTest = CameraSizeTest;

// The same camera is used throughout. As a phone it keeps 5 from 16:9 after the screen turns 4:3;
// once the platform reads as a desktop, one frame moves it to 2. GetParam() has no value in these
// plain tests and must not be called.
TEST_F(CameraResizeTest, OnlyADesktopChoosesAgainWhenTheScreenChangesShape) {
    engine::Screen::SetSize({1920, 1080});
    engine::Platform::SetOverride(engine::PlatformId::Android);
    const engine::Camera& phone = MakeCamera();
    engine::Screen::SetSize({1024, 768});
    harness->Step(2);
    EXPECT_FLOAT_EQ(phone.orthographicSize, 5.0f);

    engine::Platform::SetOverride(engine::PlatformId::Standalone);
    harness->Step();
    EXPECT_FLOAT_EQ(phone.orthographicSize, 2.0f);
}

TEST_F(CameraResizeTest, UnsetSizeKeepsTheCamerasOwn) {
    engine::Screen::SetSize({1920, 1080});
    auto& object = engine::GameObject::Create("Main Camera");
    object.SetActive(false);
    auto& camera = object.AddComponent<engine::Camera>();
    camera.orthographicSize = 5.4f;
    // No size is filled in, so the 16:9 class has nothing to apply and the camera's 5.4 must
    // survive activation.
    object.AddComponent<CameraSize>();
    object.SetActive(true);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 5.4f);
}

} // namespace
} // namespace doorsworth
