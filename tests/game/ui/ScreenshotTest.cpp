#include "ui/RoadFixture.h"

#include "support/ShotFolder.h"

#include "core/Constants.h"
#include "model/GameProgression.h"

#include "engine/render/RenderHost.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdl/SdlRenderBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace doorsworth {
namespace {

// The screens of the road drawn by SDL's software renderer, saved as PNGs for a person to look
// at: into $DOORSWORTH_SHOTS when set; else into a folder of this process under the temporary
// directory (other runs of the suite write theirs at the same time), removed at the end. Only
// the frames that are saved are drawn.
class ScreenshotTest : public testing::RoadFixture {
protected:
    void Open(engine::PixelSize size) {
        host = engine::CreateOffscreenRenderHost(size);
        ASSERT_TRUE(host);
        engine::Screen::SetSize(size);
    }
    void TearDown() override {
        harness->SetRender(false);
        RoadFixture::TearDown();
        host.reset();
    }
    static const testing::ShotFolder& Shots() {
        static const testing::ShotFolder shots("DOORSWORTH_SHOTS", "doorsworth-road-shots-");
        return shots;
    }
    static void TearDownTestSuite() { Shots().RemoveUnlessChosen(); }
    static std::filesystem::path Folder() { return Shots().Path(); }
    // Draws the next frame into NAME.png.
    void Shoot(const std::string& name) {
        const auto path = Folder() / (name + ".png");
        std::filesystem::remove(path);
        harness->SetRender(true);
        harness->Step(); // sprites are drawn at the size they are shown
        host->System().RequestScreenshot(path);
        harness->Step();
        harness->SetRender(false);
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        EXPECT_GT(std::filesystem::file_size(path), 10000u) << path;
    }
    void Travel(const std::string& next) {
        Menus::GotoScene(next);
        harness->Step();
        ASSERT_TRUE(StepUntilAlone(next)) << next;
    }
    void ShowMapAt(int level, const std::string& name) {
        Travel(Constants::SceneMainMenu);
        GameProgression::Instance().LoadProgression(1);
        GameProgression::Instance().CurrentGameInfo().ForceLevel(level);
        Menus::GotoScene(Constants::SceneGame);
        harness->Step(110); // the marker has climbed and the floor is lit
        ASSERT_EQ(Active(), Constants::SceneTransitionMap);
        Shoot(name);
        ASSERT_TRUE(StepUntilAlone(Constants::SceneGame));
    }

    std::unique_ptr<engine::RenderHost> host;
};

TEST_F(ScreenshotTest, TheRoadAt16By9) {
    Open({1280, 720});
    ASSERT_TRUE(harness->LoadScene("Boot"));
    harness->Step(60);
    Shoot("splash");
    ASSERT_TRUE(StepUntilAlone(Constants::SceneMainMenu));
    harness->Step(2);
    Shoot("mainmenu");
    Menus::Instance().ShowQuitGamePopup();
    harness->Step(2);
    Shoot("prompt");
    Menus::Instance().Back();
    Menus::GotoScene(Constants::SceneMainMenu);
    harness->Step(20);
    ASSERT_EQ(Active(), Constants::SceneTransition);
    Shoot("loading");
    ShowMapAt(1, "map-floor1");
    ShowMapAt(4, "map-floor4");
    Travel(Constants::SceneFinale);
    harness->Step(60 * 12);
    Shoot("finale-16x9");
}

TEST_F(ScreenshotTest, TheFinaleAndTheMainMenuAt19Point5By9) {
    Open({1560, 720});
    Travel(Constants::SceneMainMenu);
    harness->Step(2);
    Shoot("mainmenu-19.5x9");
    Travel(Constants::SceneFinale);
    harness->Step(60 * 12);
    Shoot("finale-19.5x9");
    harness->Step(60 * 10);
    Shoot("finale-prompt-19.5x9");
}

} // namespace
} // namespace doorsworth
