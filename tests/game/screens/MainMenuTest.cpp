#include "ui/RoadFixture.h"

#include "core/Constants.h"
#include "core/Prefs.h"
#include "loc/Loc.h"
#include "model/GameProgression.h"
#include "model/GameStats.h"
#include "screens/MainMenu.h"
#include "screens/MainMenuPrompts.h"
#include "support/EventRecorder.h"
#include "ui/GenericPromptPanel.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/Key.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace doorsworth {
namespace {

using engine::Key;
using engine::PlatformId;
using Prompts = MainMenuPrompts;

// The questions of the shipped main menu when it opens, with the play time, the answers and the
// platform set beforehand; links go to a recording opener.
class MainMenuTest : public testing::RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        engine::UrlOpener::SetOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        engine::UrlOpener::SetOpener(nullptr);
        RoadFixture::TearDown();
    }
    // `seconds` of total play up to this frame: the refreshes at the menu's start add one frame.
    static void SetPlayTime(float seconds) {
        Prefs& prefs = Prefs::Instance();
        prefs.SetFloat(GameStats::PLAY_TIME_THIS_SESSION_PREFSKEY,
                       static_cast<float>(engine::Time::TimeSinceStart()));
        prefs.SetFloat(GameStats::TOTAL_PLAY_TIME_PREFSKEY, seconds);
    }
    // Opens the main menu scene afresh, as coming back from a game does.
    void VisitMainMenu(float seconds, PlatformId platform = PlatformId::Standalone) {
        engine::Platform::SetOverride(platform);
        SetPlayTime(seconds);
        ASSERT_TRUE(harness->LoadScene(Constants::SceneMainMenu));
        harness->Step(3);
    }
    // The question on screen, or "" when the main menu asked none.
    static std::string Asked() {
        engine::GameObject* menu = Menus::Instance().CurrentMenu();
        if (menu == nullptr || menu->Name() != "PromptModalPanel") {
            return "";
        }
        auto* panel = menu->GetComponent<GenericPromptPanel>();
        return panel != nullptr && panel->question ? panel->question->text : "(no question)";
    }
    // The n-th button of the prompt (1 to 3) by keys: the first has the focus.
    void Answer(int button) {
        for (int i = 1; i < button; ++i) {
            Script().Press(Key::RightArrow).Wait(2);
        }
        Script().Press(Key::Return);
        harness->Step(3 * button + 3);
    }
    static bool Allowed(const char* key) { return Prefs::Instance().GetBool(key, true); }

    std::vector<std::string> opened;
};

TEST_F(MainMenuTest, OneQuestionAVisitInOrderByPlayTimeAndPlatform) {
    BootToMainMenu();
    ASSERT_EQ(Asked(), ""); // a new player is asked nothing
    const Loc& loc = Loc::Instance();
    const std::string rate = loc.Get("RateMePopUpQuestion");
    const std::string tell = loc.Get("TellAFriendPopUpQuestion");
    const std::string hint = loc.Get("SkipAnimHelp");
    struct Case {
        PlatformId platform;
        float seconds;
        bool rateAllowed;
        bool tellAllowed;
        int skipped;
        std::string expected;
        int counterAfter; // "HelpPopupCounter", from 0
    };
    const Case cases[] = {
        // Not yet 30 minutes: no rating, so the later checks run and the hint counts the visit.
        {PlatformId::Android, 1799.0f, true, true, 0, hint, 1},
        {PlatformId::Android, 1800.0f, true, true, 0, rate, 0},
        {PlatformId::IPhone, 1800.0f, true, true, 0, rate, 0},
        // Desktop and Apple TV are never asked for a rating.
        {PlatformId::Standalone, 1800.0f, true, true, 0, hint, 1},
        {PlatformId::TvOS, 1800.0f, true, true, 0, hint, 1},
        {PlatformId::Standalone, 3600.0f, true, true, 0, tell, 0},
        {PlatformId::Android, 3600.0f, true, true, 0, rate, 0},
        {PlatformId::Android, 3600.0f, false, true, 0, tell, 0},
        // Three animations cut short, or not above ten minutes: no hint and the counter stays.
        {PlatformId::Standalone, 3600.0f, true, false, 3, "", 0},
        {PlatformId::Standalone, 599.0f, true, true, 0, "", 0},
    };
    Prefs& prefs = Prefs::Instance();
    for (const Case& c : cases) {
        prefs.SetBool(Prompts::ALLOW_RATE_ME_MESSAGE, c.rateAllowed);
        prefs.SetBool(Prompts::ALLOW_TELL_A_FRIEND_MESSAGE, c.tellAllowed);
        prefs.SetInt(GameStats::TOTAL_NB_OF_TIMES_SKIPPED_ANIM, c.skipped);
        prefs.SetInt(Prompts::HELP_POPUP_COUNTER, 0);
        VisitMainMenu(c.seconds, c.platform);
        const std::string where = std::string(engine::Platform::Name(c.platform)) + " at " +
                                  std::to_string(static_cast<int>(c.seconds)) + " s";
        EXPECT_EQ(Asked(), c.expected) << where;
        EXPECT_EQ(prefs.GetInt(Prompts::HELP_POPUP_COUNTER, 0), c.counterAfter) << where;
    }
}

TEST_F(MainMenuTest, LaterAsksAgainNoEndsItYesOpensTheLink) {
    BootToMainMenu();
    const Loc& loc = Loc::Instance();
    const std::string rate = loc.Get("RateMePopUpQuestion");
    // Keep the hint out of the way.
    Prefs::Instance().SetInt(GameStats::TOTAL_NB_OF_TIMES_SKIPPED_ANIM, 3);

    VisitMainMenu(1800.0f, PlatformId::Android);
    ASSERT_EQ(Asked(), rate);
    Answer(3); // Later
    EXPECT_EQ(Asked(), "");
    EXPECT_EQ(Menus::Instance().CurrentMenu()->Name(), "MainMenuPanel");
    EXPECT_TRUE(Allowed(Prompts::ALLOW_RATE_ME_MESSAGE));
    VisitMainMenu(1800.0f, PlatformId::Android);
    ASSERT_EQ(Asked(), rate);
    Answer(2); // No
    EXPECT_FALSE(Allowed(Prompts::ALLOW_RATE_ME_MESSAGE));
    VisitMainMenu(1800.0f, PlatformId::Android);
    EXPECT_EQ(Asked(), "");
    EXPECT_TRUE(opened.empty());

    Prefs::Instance().SetBool(Prompts::ALLOW_RATE_ME_MESSAGE, true);
    VisitMainMenu(1800.0f, PlatformId::Android);
    Answer(1); // Yes
    EXPECT_FALSE(Allowed(Prompts::ALLOW_RATE_ME_MESSAGE));
    EXPECT_EQ(opened, std::vector<std::string>{Constants::ANDROID_STORE_URL});

    opened.clear();
    VisitMainMenu(3600.0f, PlatformId::Standalone);
    ASSERT_EQ(Asked(), loc.Get("TellAFriendPopUpQuestion"));
    Answer(1); // Yes: a mail with no recipient, the subject and the text escaped
    EXPECT_FALSE(Allowed(Prompts::ALLOW_TELL_A_FRIEND_MESSAGE));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "mailto:?subject=" + Prompts::EscapeURL(loc.Get("TellAFriendSubject")) +
                             "&body=" + Prompts::EscapeURL(loc.Get("TellAFriendQuestion")));
    EXPECT_EQ(opened[0].substr(0, 37), "mailto:?subject=Try%20Doorsworth%21&b");
}

TEST_F(MainMenuTest, TheSkipHintShowsOnEveryFifthCountedVisitUntilThreeSkips) {
    SetPlayTime(600.0f); // the hint reads the time as it stands: not above ten minutes yet
    EXPECT_FALSE(Prompts::ShouldShowAnimSkipPopup());
    EXPECT_EQ(Prefs::Instance().GetInt(Prompts::HELP_POPUP_COUNTER, 0), 0);
    SetPlayTime(601.0f);
    std::vector<int> shownAt;
    for (int visit = 0; visit < 11; ++visit) {
        if (Prompts::ShouldShowAnimSkipPopup()) {
            shownAt.push_back(visit);
        }
    }
    EXPECT_EQ(shownAt, (std::vector<int>{0, 5, 10}));
    EXPECT_EQ(Prefs::Instance().GetInt(Prompts::HELP_POPUP_COUNTER, 0), 11);

    Prefs::Instance().SetInt(GameStats::TOTAL_NB_OF_TIMES_SKIPPED_ANIM, 3);
    Prefs::Instance().SetInt(Prompts::HELP_POPUP_COUNTER, 15);
    EXPECT_FALSE(Prompts::ShouldShowAnimSkipPopup());
    EXPECT_EQ(Prefs::Instance().GetInt(Prompts::HELP_POPUP_COUNTER, 0), 15);
}

TEST(EscapeUrlTest, SpacesReservedAndNonAsciiBytesAreEscaped) {
    const std::pair<std::string, std::string> cases[] = {
        {"a b", "a%20b"},
        {"1+1", "1%2b1"},
        {"caf\xC3\xA9", "caf%c3%a9"},
        {"Az09-._~*()", "Az09-._~*()"},
        {"@&;:<>=?\"'/\\!#%+$,{}|^[]`",
         "%40%26%3b%3a%3c%3e%3d%3f%22%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60"},
        {"line\nbreak\x7f", "line%0abreak%7f"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Prompts::EscapeURL(text), expected) << text;
    }
}

TEST_F(MainMenuTest, PlayWithNoProfilePlaysTheIntroAndOnlyThenOpensTheTutorial) {
    BootToMainMenu();
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    testing::EventRecorder events;
    Script().Press(Key::Return); // Play, the first button
    harness->Step(2);
    EXPECT_EQ(events.Count("OnNewGame"), 1u);
    EXPECT_FALSE(canvas->ActiveSelf()) << "the menu is hidden for the intro";
    EXPECT_FALSE(canvas->FindChild("ModeSelectionPanel")->ActiveSelf());
    EXPECT_FALSE(Inputs::Enabled);
    engine::GameObject* introObject = engine::GameObject::Find("Intro");
    ASSERT_NE(introObject, nullptr);
    auto* intro = introObject->GetComponent<engine::Animator>();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->CurrentStateName(), "NewGame");
    EXPECT_EQ(GameProgression::Instance().CurrentGameInfo().CurrentLevelId,
              Constants::TUTORIAL_LEVEL_ID);
    harness->Step(60); // a second into the intro: still the main menu
    EXPECT_TRUE(Alone(Constants::SceneMainMenu)) << Active();
    ASSERT_TRUE(StepUntilAlone(Constants::SceneTutorial)) << Active();
    EXPECT_EQ(road, (std::vector<std::string>{"Boot", "TransitionScreen", "MainMenu",
                                              "TransitionScreen", "Tutorial"}));
}

// Wider than 16:9 the mansion goes on in its side pictures and a column on the root panel
// moves left; at 16:9 and narrower neither happens.
TEST_F(MainMenuTest, WideScreensGetTheSidePicturesAndTheColumnMovesLeft) {
    struct Case {
        engine::PixelSize size;
        bool wide;
    };
    for (const Case& c :
         {Case{{2340, 1080}, true}, Case{{1920, 1080}, false}, Case{{1024, 768}, false}}) {
        engine::Screen::SetSize(c.size);
        ASSERT_TRUE(harness->LoadScene(Constants::SceneMainMenu));
        auto& column =
            engine::GameObject::Find("MainMenuPanel")->AddComponent<engine::VerticalLayoutGroup>();
        harness->Step(2);
        const std::string where = std::to_string(c.size.w) + "x" + std::to_string(c.size.h);
        EXPECT_EQ(column.padding.left, c.wide ? MainMenu::WIDE_SCREEN_LEFT_PADDING : 0) << where;
        for (const auto& [side, picture] :
             {std::pair{"SideLeft", "menuLeft"}, std::pair{"SideRight", "menuRight"}}) {
            engine::GameObject* object = engine::GameObject::Find("Background");
            ASSERT_NE(object, nullptr);
            auto* renderer = object->FindChild(side)->GetComponent<engine::SpriteRenderer>();
            ASSERT_NE(renderer, nullptr) << side;
            EXPECT_EQ(renderer->Enabled(), c.wide) << where << " " << side;
            if (c.wide) {
                ASSERT_TRUE(renderer->sprite) << where << " " << side;
                EXPECT_NE(renderer->sprite->Name().find(picture), std::string::npos)
                    << renderer->sprite->Name();
            } else {
                EXPECT_FALSE(renderer->sprite) << where << " " << side;
            }
        }
    }
}

} // namespace
} // namespace doorsworth
