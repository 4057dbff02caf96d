/*
 * Checks how finished games become leaderboard scores and how sign-in success or failure is
 * handled. Loading a room scene takes the game type from the progression and asks for a sign-in if
 * there is none; completing a game then reports to that type's board. The social service is a
 * recorder whose answers the tests choose, and failed-login popups are only counted.
 */
#include "SocialFixture.h"

#include "core/GameEventManager.h"
#include "model/Game.h"
#include "model/GameProgression.h"

#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace doorsworth::testing {
namespace {

class GameCenterTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        // Set before GameCenter is touched, so that a failed sign-in raises the counter instead of
        // showing a popup.
        GameCenter::SetFailedLoginPresenter(
            [this](const std::string&, const std::string&) { ++popups; });
        GameCenter::Touch();
    }

    void TearDown() override {
        // The game goes before the scenes and the base fixture's state, in reverse order of
        // creation.
        game.reset();
        engine::SceneManager::Reset();
        SocialFixture::TearDown();
    }

    // Loads a room scene of the given kind; minutes 0 means the campaign, -1 infinite mode.
    void LoadScene(int minutes) {
        auto& progression = GameProgression::Instance();
        // The sign picks the mode: -1 sets infinite, 3 sets a challenge and 0 sets neither. The
        // allotted time is clamped, so -1 is stored as 0.
        progression.SetInfiniteMode(minutes < 0);
        progression.SetChallengeMode(minutes > 0);
        progression.CurrentGameInfo().ChallengeModeAllottedTime = std::max(minutes, 0);
        GameEventManager::Instance().DispatchGameSceneLoaded();
    }

    void StartGame(bool paused) {
        // The new Game is built before the assignment destroys the old one, so for a moment both
        // exist.
        game = std::make_unique<Game>(GameInfo(7, {12}, 1, 0, 1));
        game->GameWasPaused = paused;
    }

    std::unique_ptr<Game> game;
    int popups = 0;
};

TEST_F(GameCenterTest, AFinishedGameReportsItsBestRoomToItsGameTypesBoard) {
    struct Case {
        int minutes;
        bool paused;
        int bestRoom;
        std::optional<std::string> board;
    };
    // Besides the four boards, the rows cover what must stay unreported: a game that was paused,
    // the campaign, and a best room of zero or below.
    const Case cases[] = {
        {3, false, 12, "Challenge3Min"}, {3, true, 12, std::nullopt},
        {1, false, 4, "Challenge1Min"},  {5, false, 9, "Challenge5Min"},
        {-1, false, 40, "InfiniteMode"}, {0, false, 12, std::nullopt},
        {-1, false, 0, std::nullopt},    {-1, false, -3, std::nullopt},
    };
    for (const Case& c : cases) {
        social->scoreReports.clear();
        StartGame(c.paused);
        LoadScene(c.minutes);
        GameEventManager::Instance().DispatchGameCompleted(c.bestRoom);
        if (c.board) {
            ASSERT_EQ(social->scoreReports.size(), 1u) << c.minutes << " " << c.bestRoom;
            EXPECT_EQ(social->scoreReports[0].id, *c.board);
            EXPECT_EQ(social->scoreReports[0].score, c.bestRoom);
        } else {
            EXPECT_TRUE(social->scoreReports.empty()) << c.minutes << " " << c.bestRoom;
        }
    }
}

TEST_F(GameCenterTest, AnUnknownChallengeLengthKeepsThePreviousGameType) {
    LoadScene(1);
    // Two minutes has no game type, so the one-minute type stays until the campaign load replaces
    // it.
    LoadScene(2);
    EXPECT_EQ(GameCenter::Instance().CurrentGameType(), GameType::Challenge1Min);
    LoadScene(0);
    EXPECT_EQ(GameCenter::Instance().CurrentGameType(), GameType::CampaignMode);
}

TEST_F(GameCenterTest, AFailedSignInIsQuietInAGameAndToldWhenTheBoardsAreAskedFor) {
    // Both flags are set before the load, since the load itself asks for the sign-in.
    social->signedIn = false;
    social->signInSucceeds = false;
    LoadScene(-1);
    EXPECT_TRUE(GameCenter::Instance().LoginFailed());
    EXPECT_EQ(popups, 0);
    // Room 30 in infinite mode would be reported if the player were signed in.
    GameEventManager::Instance().DispatchGameCompleted(30);
    EXPECT_TRUE(social->scoreReports.empty());

    GameCenter::Instance().ShowLeaderboard();
    // The earlier failure is remembered, so asking for the boards gives the popup straight away
    // and opens no screen.
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(social->signInRequests, 1) << "no new sign-in after a failure";
    EXPECT_EQ(social->leaderboardScreens, 0);

    // Room-scene loads keep trying.
    LoadScene(-1);
    EXPECT_EQ(social->signInRequests, 2);
}

TEST_F(GameCenterTest, AFailedSignInOnTheMainMenuIsToldAtOnce) {
    // The active scene decides: the same failure in a room scene gives no popup.
    engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("MainMenu"));
    social->signedIn = false;
    social->signInSucceeds = false;
    GameCenter::Instance().Authenticate(nullptr);
    EXPECT_EQ(popups, 1);
}

TEST_F(GameCenterTest, TheLeaderboardScreenOpensAfterSigningIn) {
    social->signedIn = false;
    // Holds the answer back, so the request stays open until AnswerSignIns and the screen has to
    // wait for it.
    social->answerAtOnce = false;
    GameCenter::Instance().ShowLeaderboard();
    EXPECT_EQ(social->leaderboardScreens, 0);
    social->AnswerSignIns(true);
    EXPECT_EQ(social->leaderboardScreens, 1);
    // Already signed in, so the screen opens at once and the request count stays at one.
    GameCenter::Instance().ShowLeaderboard();
    EXPECT_EQ(social->leaderboardScreens, 2);
    EXPECT_EQ(social->signInRequests, 1);
}

} // namespace
} // namespace doorsworth::testing
