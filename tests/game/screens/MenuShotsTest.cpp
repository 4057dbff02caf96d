#include "ui/RoadFixture.h"

#include "support/ShotFolder.h"

#include "core/Constants.h"
#include "core/GameEventManager.h"
#include "loc/Language.h"
#include "loc/Loc.h"
#include "model/GameProgression.h"
#include "screens/AchievementsMenu.h"
#include "screens/MainMenuPrompts.h"
#include "ui/InGameMessagePopup.h"

#include "engine/core/GameObject.h"
#include "engine/input/Key.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderHost.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/social/SocialService.h"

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
    void TearDown() override {
        harness->SetRender(false);
        RoadFixture::TearDown();
        host.reset();
    }
    static const testing::ShotFolder& Shots() {
        static const testing::ShotFolder shots("DOORSWORTH_MENU_SHOTS", "doorsworth-menu-shots-");
        return shots;
    }
    static void TearDownTestSuite() { Shots().RemoveUnlessChosen(); }
    static std::filesystem::path Folder() { return Shots().Path(); }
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
        harness->Step();
        // The boss scene keeps its boss's own scene beside it.
        ASSERT_TRUE(harness->StepUntil(
            [&] {
                return Active() == next &&
                       engine::SceneManager::GetSceneByName(Constants::SceneTransition) ==
                           nullptr &&
                       engine::SceneManager::GetSceneByName(Constants::SceneTransitionMap) ==
                           nullptr;
            },
            900));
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
    // Started as the app starts, so the first widget of each panel shows its focus.
    BootToMainMenu();
    // A saved profile, so the campaign panel has a floor to show.
    GameProgression& progression = GameProgression::Instance();
    progression.LoadProgression(1);
    progression.CurrentGameInfo().MaxLevelId = 2;
    progression.CurrentGameInfo().MaxRoomReached = 20;
    progression.SaveProgression();
    // A few achievements done or under way, so their panel shows each kind of row.
    auto& social = engine::SocialService::Instance();
    social.ReportAchievementProgress("BeatFloor01", 100.0, nullptr);
    social.ReportAchievementProgress("BeatBossSkull", 100.0, nullptr);
    social.ReportAchievementProgress("TheMonstersUnderTheBed", 37.5, nullptr);
    for (const Shape& shape :
         {Shape{{1280, 720}, "16x9"}, Shape{{960, 720}, "4x3"}, Shape{{1560, 720}, "19.5x9"}}) {
        host = engine::CreateOffscreenRenderHost(shape.size);
        ASSERT_TRUE(host);
        engine::Screen::SetSize(shape.size);
        for (const Tongue& tongue :
             {Tongue{Language::English, "en"}, Tongue{Language::German, "de"},
              Tongue{Language::ChineseSimplified, "zh"}}) {
            Loc::Instance().SetLanguage(tongue.language);
            const std::string suffix = std::string("-") + tongue.name + "-" + shape.name;
            Travel(Constants::SceneMainMenu);
            Shoot("mainmenu" + suffix);
            // The main menu's longest question, with all three answers.
            MainMenuPrompts::DisplayRateMePopup();
            harness->Step(2);
            Shoot("prompt-rate" + suffix);
            Menus::Instance().Back();
            harness->Step(2);
            Menus::Instance().ShowQuitGamePopup();
            harness->Step(2);
            Shoot("prompt-quit" + suffix);
            Menus::Instance().Back();
            harness->Step(2);
            // A message from the game's server, as long as they come.
            auto* message = Canvas("InGameMessagePopup")->GetComponent<InGameMessagePopup>();
            ASSERT_NE(message, nullptr);
            message->Show("The mansion has a new wing this winter: forty rooms behind the old "
                          "greenhouse, and a butler who never sleeps. Will you find the way?");
            harness->Step(2);
            Shoot("message" + suffix);
            Menus::Instance().Back();
            harness->Step(2);
            for (const char* panel :
                 {"ModeSelectionPanel", "CampaignPanel", "InfinitePanel", "ChallengePanel",
                  "OptionsPanel", "HelpPanel", "RecordsPanel", "AchievementsPanel", "StatsPanel"}) {
                engine::GameObject* object = Canvas(panel);
                ASSERT_NE(object, nullptr) << panel;
                object->SetActive(true);
                harness->Step(2);
                Shoot(std::string(panel) + suffix);
                if (auto* achievements = object->GetComponent<AchievementsMenu>()) {
                    // The third page, with a row under way.
                    achievements->NextPage();
                    achievements->NextPage();
                    harness->Step();
                    Shoot(std::string(panel) + "3" + suffix);
                }
                if (tongue.language == Language::English && shape.size.w == 1280) {
                    // The keys' focus on each kind of widget further down the panel.
                    for (int down = 1; down < 8 && Menus::Instance().Items().size() > 1; ++down) {
                        Script().Press(engine::Key::DownArrow);
                        harness->Step(3);
                        if (Menus::Instance().SelectedIndex() == 0) {
                            break; // round to the first again
                        }
                        Shoot(std::string(panel) + "-focus" + std::to_string(down) + suffix);
                    }
                }
                object->SetActive(false);
            }
            progression.CurrentGameInfo().ChallengeModeAllottedTime = 3;
            progression.StartChallengeModeProgression();
            Travel(Constants::SceneGame);
            GameEventManager::Instance().DispatchChallengeModeTimerFinished();
            harness->Step(2);
            Shoot("challengeresults" + suffix);
            progression.LoadProgression(1);
            Travel(Constants::SceneGame);
            engine::GameObject::Find("Menus")->FindChild("PauseMenu")->SetActive(true);
            harness->Step(2);
            Shoot("pause" + suffix);
            engine::GameObject::Find("Menus")->FindChild("OptionsPanel")->SetActive(true);
            harness->Step(2);
            Shoot("options-game" + suffix);
            // The boss fight's pause and its options, where the arrows' row shows.
            progression.CurrentGameInfo().ForceLevel(1);
            Travel(Constants::SceneBossFight);
            engine::GameObject::Find("Menus")->FindChild("PauseMenu")->SetActive(true);
            harness->Step(2);
            Shoot("pause-boss" + suffix);
            engine::GameObject::Find("Menus")->FindChild("OptionsPanel")->SetActive(true);
            harness->Step(2);
            Shoot("options-boss" + suffix);
            progression.CurrentGameInfo().ForceLevel(Constants::SUPER_LEVEL_ID);
            Travel(Constants::SceneGame);
            GameEventManager::Instance().DispatchLevelCompleted(Constants::SUPER_LEVEL_ID);
            harness->Step(2);
            Shoot("superresults" + suffix);
            progression.CurrentGameInfo().ForceLevel(2);
        }
        Loc::Instance().SetLanguage(Language::English);
        // A phone's options: no desktop column, the rest centred.
        engine::Platform::SetOverride(engine::PlatformId::Android);
        Travel(Constants::SceneMainMenu);
        Canvas("OptionsPanel")->SetActive(true);
        harness->Step(2);
        Shoot("OptionsPanel-android-en-" + std::string(shape.name));
        Canvas("OptionsPanel")->SetActive(false);
        engine::Platform::SetOverride(engine::PlatformId::Standalone);
        Travel(Constants::SceneMainMenu);
    }
}

} // namespace
} // namespace doorsworth
