#include "ui/RoadFixture.h"

#include "support/ShotFolder.h"

#include "loc/Loc.h"
#include "ui/ScreenshotNotice.h"

#include "engine/render/RenderHost.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlRenderBackend.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace doorsworth {
namespace {

// The notice after the desktop's F12, on the main menu drawn by SDL's software renderer. The
// pictures of it showing go where the road's screenshots go ($DOORSWORTH_SHOTS).
class ScreenshotNoticeTest : public testing::RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        host = engine::CreateOffscreenRenderHost({1280, 720});
        ASSERT_TRUE(host);
        engine::Screen::SetSize({1280, 720});
        harness->SetRender(true);
    }
    void TearDown() override {
        harness->SetRender(false);
        RoadFixture::TearDown();
        host.reset();
    }
    static const testing::ShotFolder& Shots() {
        static const testing::ShotFolder shots("DOORSWORTH_SHOTS", "doorsworth-notice-shots-");
        return shots;
    }
    static void TearDownTestSuite() { Shots().RemoveUnlessChosen(); }

    static ScreenshotNotice& Notice() {
        engine::GameObject* object = engine::GameObject::Find("ScreenshotNotice");
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<ScreenshotNotice>();
    }
    // A screenshot saved in the next frame, as F12 asks for it or as a tool does.
    void Take(const std::string& name, bool byPlayer) {
        const auto path = Shots().Path() / (name + ".png");
        host->System().RequestScreenshot(path, byPlayer);
        harness->Step();
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
    }

    std::unique_ptr<engine::RenderHost> host;
};

TEST_F(ScreenshotNoticeTest, APlayersScreenshotIsToldForAboutTwoSecondsInTheirLanguage) {
    BootToMainMenu();
    Take("tool", false);
    harness->Step(2);
    EXPECT_EQ(Notice().Shown(), 0.0f) << "the harness's own screenshots are not announced";

    Take("f12", true);
    harness->Step();
    EXPECT_EQ(Notice().Shown(), 1.0f);
    EXPECT_EQ(Notice().label->text, "Screenshot saved");
    Take("notice_en", false); // to look at: the plate low in the middle
    harness->Step(80);        // 1.4 s in: still fully there
    EXPECT_EQ(Notice().Shown(), 1.0f);
    harness->Step(20); // fading
    EXPECT_GT(Notice().Shown(), 0.0f);
    EXPECT_LT(Notice().Shown(), 1.0f);
    harness->Step(30); // gone after two seconds
    EXPECT_EQ(Notice().Shown(), 0.0f);
    EXPECT_FALSE(Notice().label->Enabled());

    Loc::Instance().SetLanguage(Language::ChineseSimplified);
    Take("f12_again", true);
    harness->Step();
    EXPECT_EQ(Notice().label->text, "截图已保存");
    Take("notice_zh", false);
}

} // namespace
} // namespace doorsworth
