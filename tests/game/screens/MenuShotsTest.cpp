/*
 * Goes through three window sizes and, within each, three languages, and photographs the main
 * menu, six of its panels, both results screens and the pause panel. That makes 10 pictures a
 * round and 90 in all. Travel brings up a scene and waits until it stands alone, and Shoot draws
 * and saves it. The renderer is held by the fixture, since rendering is switched on and off many
 * times during its life. Pictures are checked only for having been written, not for what they
 * show.
 */
#include "ui/RoadFixture.h"

#include "support/ShotFolder.h"

#include "core/Constants.h"
#include "core/GameEventManager.h"
#include "loc/Language.h"
#include "loc/Loc.h"
#include "model/GameProgression.h"

#include "engine/core/GameObject.h"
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

// Every menu panel drawn by SDL's software renderer at 16:9, 4:3 and 19.5:9 in English, German
// and Chinese, saved as PNGs for a person to look at: into $DOORSWORTH_MENU_SHOTS when set,
// else into a folder of this process under the temporary directory, removed at the end.
class MenuShotsTest : public testing::RoadFixture {
protected:
    // The order matters: drawing stops first, the base class then takes down the scenes while the
    // renderer still exists, and the renderer goes last.
    void TearDown() override {
        harness->SetRender(false);
        RoadFixture::TearDown();
        host.reset();
    }
    // The static local is built on first use and shared by the whole suite, so all pictures land
    // in one folder, and the suite's teardown acts on that same folder.
    static const testing::ShotFolder& Shots() {
        static const testing::ShotFolder shots("DOORSWORTH_MENU_SHOTS", "doorsworth-menu-shots-");
        return shots;
    }
    static void TearDownTestSuite() { Shots().RemoveUnlessChosen(); }
    static std::filesystem::path Folder() { return Shots().Path(); }
    // The first step draws a frame with rendering just switched on, and the second serves the
    // request. Rendering is off again afterwards, so the many frames spent travelling are not
    // drawn.
    void Shoot(const std::string& name) {
        const auto path = Folder() / (name + ".png");
        harness->SetRender(true);
        harness->Step();
        host->System().RequestScreenshot(path);
        harness->Step();
        harness->SetRender(false);
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }
    static engine::GameObject* Canvas(const std::string& path) {
        engine::GameObject* canvas = engine::GameObject::Find("Canvas");
        return canvas != nullptr ? canvas->FindChild(path) : nullptr;
    }
    void Travel(const std::string& next) {
        Menus::GotoScene(next);
        // Lets the change begin before the wait. Going from Game to Game, the condition below
        // would already hold for the old scene.
        harness->Step();
        ASSERT_TRUE(harness->StepUntil(
            [&] { return Active() == next && engine::SceneManager::SceneCount() == 1; }, 900));
        harness->Step(3);
    }

    std::unique_ptr<engine::RenderHost> host;
};

TEST_F(MenuShotsTest, EveryPanelInThreeShapesAndThreeLanguages) {
    struct Shape {
        engine::PixelSize size;
        const char* name;
    };
    struct Tongue {
        Language language;
        const char* name;
    };
    // A saved profile, so the campaign panel has a floor to show.
    GameProgression& progression = GameProgression::Instance();
    progression.LoadProgression(1);
    progression.CurrentGameInfo().MaxLevelId = 2;
    progression.CurrentGameInfo().MaxRoomReached = 20;
    progression.SaveProgression();
    for (const Shape& shape :
         {Shape{{1280, 720}, "16x9"}, Shape{{960, 720}, "4x3"}, Shape{{1560, 720}, "19.5x9"}}) {
        // The new renderer is created before the assignment destroys the one of the previous size.
        host = engine::CreateOffscreenRenderHost(shape.size);
        ASSERT_TRUE(host);
        engine::Screen::SetSize(shape.size);
        for (const Tongue& tongue :
             {Tongue{Language::English, "en"}, Tongue{Language::German, "de"},
              Tongue{Language::ChineseSimplified, "zh"}}) {
            // Set before travelling, so that the main menu is loaded with the new language already
            // chosen.
            Loc::Instance().SetLanguage(tongue.language);
            const std::string suffix = std::string("-") + tongue.name + "-" + shape.name;
            Travel(Constants::SceneMainMenu);
            Shoot("mainmenu" + suffix);
            for (const char* panel : {"ModeSelectionPanel", "CampaignPanel", "InfinitePanel",
                                      "ChallengePanel", "OptionsPanel", "HelpPanel"}) {
                engine::GameObject* object = Canvas(panel);
                ASSERT_NE(object, nullptr) << panel;
                object->SetActive(true);
                harness->Step(2);
                Shoot(std::string(panel) + suffix);
                // Hidden again so that it does not show in the next panel's picture.
                object->SetActive(false);
            }
            progression.CurrentGameInfo().ChallengeModeAllottedTime = 3;
            progression.StartChallengeModeProgression();
            Travel(Constants::SceneGame);
            // Sends the end of the timer directly, which brings up the results without playing for
            // three minutes.
            GameEventManager::Instance().DispatchChallengeModeTimerFinished();
            harness->Step(2);
            Shoot("challengeresults" + suffix);
            // Leaves challenge mode by loading the saved campaign profile, so the pause panel is
            // shown over a campaign room.
            progression.LoadProgression(1);
            Travel(Constants::SceneGame);
            engine::GameObject::Find("Menus")->FindChild("PauseMenu")->SetActive(true);
            harness->Step(2);
            Shoot("pause" + suffix);
            progression.CurrentGameInfo().ForceLevel(Constants::SUPER_LEVEL_ID);
            Travel(Constants::SceneGame);
            GameEventManager::Instance().DispatchLevelCompleted(Constants::SUPER_LEVEL_ID);
            harness->Step(2);
            Shoot("superresults" + suffix);
            // Takes the profile off the super level, so the next round's campaign panel has an
            // ordinary floor to show.
            progression.CurrentGameInfo().ForceLevel(2);
        }
        // Puts the shared language setting back, so that it does not stay Chinese after the last
        // round.
        Loc::Instance().SetLanguage(Language::English);
        Travel(Constants::SceneMainMenu);
    }
}

} // namespace
} // namespace doorsworth
