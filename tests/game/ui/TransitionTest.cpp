/*
 * Runs real scene changes frame by frame and checks what comes between two scenes: which loading
 * display opens, how long it stays, when the new room is drawn, and what becomes of a request that
 * cannot be met. A test asks for a change through Menus::GotoScene, steps the harness so that it
 * can proceed, then reads the outcome from the active scene, the recorded road or the captured
 * log. Two further tests cover the screen fader and the opening of addresses.
 */
#include "ui/RoadFixture.h"

#include "core/Constants.h"
#include "model/GameProgression.h"
#include "ui/GotoURL.h"
#include "ui/LoadingScreen.h"
#include "ui/ScreenFader.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/RenderHost.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace doorsworth {
namespace {

// The log sink and the address opener are set through static calls and so outlive a test. The sink
// holds `this`, so every CaptureLog needs its ReleaseLog before the fixture goes.
class TransitionTest : public testing::RoadFixture {
protected:
    // Goes to `next` and waits until it is open alone.
    bool Travel(const std::string& next) {
        Menus::GotoScene(next);
        // One frame for the request to take hold. Without it, a trip to the scene that is already
        // open could pass for finished before it began.
        harness->Step();
        return StepUntilAlone(next);
    }
    void TearDown() override {
        // The opener a test sets refers to that test's local variables, so it must not stay
        // behind.
        engine::UrlOpener::SetOpener(nullptr);
        RoadFixture::TearDown();
    }
    // Every line the log gets from now on.
    void CaptureLog() {
        engine::Log::SetEchoToStderr(false);
        // SetSink hands back the sink it replaces, which ReleaseLog needs. The line is only a
        // view, so its text is copied into `log`.
        previousSink = engine::Log::SetSink(
            [this](engine::LogChannel, std::string_view line) { log.emplace_back(line); });
    }
    void ReleaseLog() {
        engine::Log::SetSink(previousSink);
        engine::Log::SetEchoToStderr(true);
    }
    // Matches any part of a captured line. The lines stay in `log` after ReleaseLog, so tests
    // release first and ask afterwards.
    bool Logged(const std::string& part) const {
        for (const std::string& line : log) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::string> log;
    engine::Log::Sink previousSink;
};

TEST_F(TransitionTest, CampaignFloorsGoThroughTheMapAndEverythingElseThroughThePlainScreen) {
    enum class Mode { Campaign, Infinite, Challenge };
    struct Case {
        Mode mode;
        const char* next;
        const char* transition;
    };
    // Only a campaign game goes through the map: the same scene in another mode, or another scene
    // in campaign mode, gets the plain screen.
    for (const Case& c : {Case{Mode::Campaign, "Game", "TransitionMap"},
                          Case{Mode::Infinite, "Game", "TransitionScreen"},
                          Case{Mode::Challenge, "Game", "TransitionScreen"},
                          Case{Mode::Campaign, "MainMenu", "TransitionScreen"},
                          Case{Mode::Campaign, "Finale", "TransitionScreen"}}) {
        // Set up from the main menu: the room scene saves its own progress as it goes.
        ASSERT_TRUE(Travel(Constants::SceneMainMenu));
        GameProgression& progression = GameProgression::Instance();
        progression.LoadProgression(1);
        progression.CurrentGameInfo().ForceLevel(2);
        // Both modes are set in every round, so the infinite case does not carry over into the
        // challenge case.
        progression.SetInfiniteMode(c.mode == Mode::Infinite);
        progression.SetChallengeMode(c.mode == Mode::Challenge);
        // Drops the scenes of the trip to the main menu, leaving exactly two entries to check: the
        // display, then the target.
        road.clear();
        ASSERT_TRUE(Travel(c.next)) << c.next;
        ASSERT_EQ(road.size(), 2u);
        EXPECT_EQ(road[0], c.transition) << c.next;
        EXPECT_EQ(road[1], c.next);
    }
}

TEST_F(TransitionTest, TheMapShowsTheFloorAboutToBePlayed) {
    for (int level : {0, 1, 4, 99}) {
        ASSERT_TRUE(Travel(Constants::SceneMainMenu));
        GameProgression::Instance().LoadProgression(1);
        GameProgression::Instance().CurrentGameInfo().ForceLevel(level);
        Menus::GotoScene(Constants::SceneGame);
        harness->Step(3);
        ASSERT_EQ(Active(), Constants::SceneTransitionMap);
        auto* map = harness->Find("LoadingCanvas")->GetComponent<engine::Animator>();
        // The state name follows the level number: level 4 expects MapLvl4, and 99 expects
        // MapLvl99.
        EXPECT_EQ(map->CurrentStateName(0), "MapLvl" + std::to_string(level));
        // Lets the change finish, since the next round's request would be refused while this one
        // is under way.
        ASSERT_TRUE(StepUntilAlone(Constants::SceneGame));
    }
}

TEST_F(TransitionTest, TheLoadingDisplayStaysItsMinimumAndHandsOverWithinTwoFrames) {
    BootToMainMenu();
    Menus::GotoScene(Constants::SceneMainMenu);
    int shown = 0; // frames that end with the loading screen open, so drawn
    // The limit of 600 frames ends the loop even if the display never closes; `shown` is then far
    // above 62 and the test fails.
    for (int frame = 0; frame < 600; ++frame) {
        harness->Step();
        if (engine::SceneManager::GetSceneByName(Constants::SceneTransition) == nullptr) {
            break;
        }
        ++shown;
    }
    // One second at 60 frames a second, and at most two more.
    EXPECT_GE(shown, 60);
    EXPECT_LE(shown, 62);
    // The panel the new scene registered while loading survived the loading screen's unloading.
    ASSERT_NE(Menus::Instance().CurrentMenu(), nullptr);
    EXPECT_EQ(Menus::Instance().CurrentMenu()->Name(), "MainMenuPanel");
}

// Under the display the room is built but not drawn for a few frames while what it shows is
// rasterised and uploaded; the display goes once the room is drawn.
TEST_F(TransitionTest, TheRoomIsDrawnOnceItsPicturesAreReadyAndTheDisplayWaitsForIt) {
    auto host = engine::RenderHost::Headless({1920, 1080});
    harness->SetRender(true);
    ASSERT_TRUE(Travel(Constants::SceneMainMenu));
    GameProgression::Instance().LoadProgression(1);
    GameProgression::Instance().SetInfiniteMode(true);
    engine::RenderSystem& render = host->System();
    Menus::GotoScene(Constants::SceneGame);
    int hiddenFrames = 0;
    for (int frame = 0; frame < 900 && !Alone(Constants::SceneGame); ++frame) {
        harness->Step();
        const engine::Scene* game = engine::SceneManager::GetSceneByName(Constants::SceneGame);
        // Counts the frames in which the room already exists but the renderer holds it back. The
        // display has to be there in each of them, or the player would see neither.
        if (game != nullptr && render.HiddenScene() == game) {
            ++hiddenFrames;
            EXPECT_NE(harness->Find("LoadingCanvas"), nullptr) << "the room hidden with no display";
        }
    }
    ASSERT_TRUE(Alone(Constants::SceneGame));
    // A frame for the animators, then one a picture: the floor, wall, frame, doors and Didoz.
    EXPECT_GT(hiddenFrames, 6);
    EXPECT_EQ(render.HiddenScene(), nullptr);
    harness->SetRender(false);
}

TEST_F(TransitionTest, TheProgressIndicatorsLightUpWhileTheNextSceneLoads) {
    BootToMainMenu();
    Menus::GotoScene(Constants::SceneMainMenu);
    harness->Step(2);
    engine::GameObject* panel = harness->Find("LoadingPanel");
    ASSERT_NE(panel, nullptr);
    // Looks the indicator up by its percentage, so 20 reads Indicator20. The panel is used only in
    // the first five frames, well inside the display's minimum of about 60.
    auto lit = [panel](int percent) {
        return panel->FindChild("Indicator" + std::to_string(percent))
            ->GetComponent<engine::Image>()
            ->Enabled();
    };
    EXPECT_TRUE(lit(20));
    harness->Step(3);
    for (int percent : {20, 40, 60, 80, 100}) {
        EXPECT_TRUE(lit(percent)) << percent;
    }
}

TEST_F(TransitionTest, ASceneThatDoesNotExistIsLoggedAndTheCurrentSceneStays) {
    BootToMainMenu();
    CaptureLog();
    Menus::GotoScene("NoSuchScene");
    harness->Step(3);
    ReleaseLog();
    EXPECT_TRUE(Logged("no scene 'NoSuchScene'"));
    EXPECT_TRUE(Alone(Constants::SceneMainMenu));
    // A change left marked as in progress would make the Play below be refused.
    EXPECT_FALSE(LoadingScreen::InProgress());
    // Still playable: Play starts a new game, with the tutorial.
    Script().Press(engine::Key::Return);
    EXPECT_TRUE(StepUntilAlone(Constants::SceneTutorial));
}

TEST_F(TransitionTest, ASecondChangeAskedForDuringOneIsRefused) {
    BootToMainMenu();
    Menus::GotoScene(Constants::SceneMainMenu);
    // Five frames in, the first change is still under its loading display.
    harness->Step(5);
    CaptureLog();
    EXPECT_FALSE(LoadingScreen::StartTransition());
    Menus::GotoScene(Constants::SceneFinale);
    ReleaseLog();
    EXPECT_TRUE(Logged("already under way"));
    // The first request wins: the road ends at the main menu, not at the finale.
    ASSERT_TRUE(StepUntilAlone(Constants::SceneMainMenu));
}

TEST_F(TransitionTest, StartFadeTwiceRunsOneFade) {
    engine::Scene& scene = engine::SceneManager::CreateScene("Fade");
    engine::GameObject& object = engine::GameObject::Create("Fader", scene);
    auto& image = object.AddComponent<engine::Image>();
    auto& fader = object.AddComponent<ScreenFader>();
    fader.image = &image;
    fader.duration = 0.5f;
    fader.fullFilterDuration = 0.5f;
    fader.startColor = {0, 0, 0, 0};
    fader.endColor = {0, 0, 0, 1};
    EXPECT_EQ(ScreenFader::CurrentFader(), &fader);
    fader.StartFade(0.25f);
    harness->Step(10);
    // Had this call restarted the fade without a wait, 0.5 s fade and 0.5 s hold would give 60
    // frames, outside the 63 to 67 accepted below.
    fader.StartFade(0.0f); // dropped: the first fade still waits
    int fadingFrames = 0;
    while (fader.IsFading() && fadingFrames < 600) {
        harness->Step();
        ++fadingFrames;
    }
    // 0.25 s wait + 0.5 s fade + 0.5 s hold = 75 frames, 10 of them before the second call.
    EXPECT_NEAR(fadingFrames, 65, 2);
    // After the hold the image is back at the alpha of startColor, not left at the 1 of endColor.
    EXPECT_FLOAT_EQ(image.color.a, 0.0f);
}

TEST_F(TransitionTest, AddressesGoToTheDesktopOpenerAsTheyAreAndAFailureIsOnlyLogged) {
    std::vector<std::string> opened;
    bool works = true;
    // Records each address and answers with `works`, so clearing that flag makes the next Go fail.
    engine::UrlOpener::SetOpener([&](const std::string& url) {
        opened.push_back(url);
        return works;
    });
    engine::Scene& scene = engine::SceneManager::CreateScene("Links");
    auto& link = engine::GameObject::Create("Link", scene).AddComponent<GotoURL>();
    // The percent escape, the spaces and the semicolon would show any decoding, quoting or cutting
    // on the way to the opener.
    link.url = "mailto:?subject=Doorsworth&body=a%20b; rm -rf ~";
    link.Go();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], link.url);
    works = false;
    CaptureLog();
    link.Go();
    ReleaseLog();
    EXPECT_TRUE(Logged("did not open"));
    harness->Step();
}

} // namespace
} // namespace doorsworth
