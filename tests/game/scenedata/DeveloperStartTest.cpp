/*
 * Checks how a developer's choice of mode and level is read from text and then applied to the
 * stored progression. Parse turns two strings into a mode and an optional level, and Apply makes
 * that choice the current game. The tests of Apply look at the shared GameProgression instance
 * afterwards, and two of them save and call Restart() first, so that the result has to come from
 * what was stored.
 */
#include "dev/DeveloperStart.h"

#include "model/GameProgression.h"
#include "model/StoreFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace doorsworth {
namespace {

using DeveloperStartTest = testing::StoreFixture;

// Bad text never fails the parse. An unknown mode, including one in the wrong case, becomes the
// campaign, and an unusable level becomes no level at all.
TEST_F(DeveloperStartTest, ParsesModesAndCampaignLevelsAndFallsBackOnBadValues) {
    struct Case {
        const char* mode;
        const char* level;
        GameType expectedMode;
        std::optional<int> expectedLevel;
    };
    // Levels aren't one plain range: 3, 5 and 99 are kept, while 0, 6 and -1 are dropped. "3x"
    // shows that trailing characters spoil a number, and the eleven-digit value that overflow is
    // handled. The last row drops a valid level because the mode is infinite.
    const Case cases[] = {
        {"", "", GameType::CampaignMode, std::nullopt},
        {"campaign", "3", GameType::CampaignMode, 3},
        {"campaign", "99", GameType::CampaignMode, 99},
        {"", "5", GameType::CampaignMode, 5},
        {"infinite", "", GameType::InfiniteMode, std::nullopt},
        {"challenge1", "", GameType::Challenge1Min, std::nullopt},
        {"challenge3", "", GameType::Challenge3Min, std::nullopt},
        {"challenge5", "", GameType::Challenge5Min, std::nullopt},
        {"Infinite", "", GameType::CampaignMode, std::nullopt},
        {"challenge2", "", GameType::CampaignMode, std::nullopt},
        {"campaign", "0", GameType::CampaignMode, std::nullopt},
        {"campaign", "6", GameType::CampaignMode, std::nullopt},
        {"campaign", "-1", GameType::CampaignMode, std::nullopt},
        {"campaign", "3x", GameType::CampaignMode, std::nullopt},
        {"campaign", "99999999999", GameType::CampaignMode, std::nullopt},
        {"infinite", "3", GameType::InfiniteMode, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " / " + c.level);
        const auto choice = DeveloperStart::Parse(c.mode, c.level);
        EXPECT_EQ(choice.mode, c.expectedMode);
        EXPECT_EQ(choice.level, c.expectedLevel);
    }
}

// Profile 4 is used because a new store starts on profile 1, as the next test shows; finding 4
// after the restart proves that the last used profile was remembered.
TEST_F(DeveloperStartTest, CampaignTakesTheLastUsedProfileAndItsLevelOrTheOneAsked) {
    GameProgression::Instance().LoadProgression(4);
    GameProgression::Instance().CurrentGameInfo().SaveProgress(3, 12);
    GameProgression::Instance().SaveProgression();
    Restart();

    DeveloperStart::Apply({GameType::CampaignMode, std::nullopt});
    auto& progression = GameProgression::Instance();
    EXPECT_FALSE(progression.IsInfiniteMode());
    EXPECT_FALSE(progression.IsChallengeMode());
    EXPECT_EQ(progression.CurrentProfileIndex(), 4);
    EXPECT_EQ(progression.CurrentGameInfo().CurrentLevelId, 3);
    EXPECT_EQ(progression.CurrentGameInfo().MaxRoomReached, 12);

    // Asking for level 2 moves only the current level: the highest level reached stays at 3, so
    // replaying an earlier floor costs no progress.
    DeveloperStart::Apply({GameType::CampaignMode, 2});
    EXPECT_EQ(progression.CurrentProfileIndex(), 4);
    EXPECT_EQ(progression.CurrentGameInfo().CurrentLevelId, 2);
    EXPECT_EQ(progression.CurrentGameInfo().MaxLevelId, 3);
}

TEST_F(DeveloperStartTest, CampaignOnANewProfilePlaysTheFirstFloorNotTheTutorial) {
    DeveloperStart::Apply({GameType::CampaignMode, std::nullopt});
    auto& progression = GameProgression::Instance();
    EXPECT_EQ(progression.CurrentProfileIndex(), 1);
    EXPECT_EQ(progression.CurrentGameInfo().CurrentLevelId, 1);
}

TEST_F(DeveloperStartTest, InfiniteContinuesTheStoredRunOrStartsOne) {
    DeveloperStart::Apply({GameType::InfiniteMode, std::nullopt});
    auto& progression = GameProgression::Instance();
    EXPECT_TRUE(progression.IsInfiniteMode());
    EXPECT_EQ(progression.CurrentGameInfo().MaxRoomReached, 0);
    progression.CurrentGameInfo().MaxRoomReached = 42;
    // The seed is copied out before the restart. Finding the same seed and room 42 afterwards
    // tells a continued run from a new one, which would begin at room 0.
    const int seed = progression.CurrentGameInfo().Seed;
    progression.SaveProgression();
    Restart();

    DeveloperStart::Apply({GameType::InfiniteMode, std::nullopt});
    EXPECT_TRUE(GameProgression::Instance().IsInfiniteMode());
    EXPECT_EQ(GameProgression::Instance().CurrentGameInfo().Seed, seed);
    EXPECT_EQ(GameProgression::Instance().CurrentGameInfo().MaxRoomReached, 42);
}

// There is no restart between the passes, so each Apply has to replace the challenge before it:
// the allotted time goes from 1 to 3 to 5 minutes.
TEST_F(DeveloperStartTest, ChallengeStartsOneOfThatLength) {
    for (const auto& [mode, minutes] :
         {std::pair{GameType::Challenge1Min, 1}, std::pair{GameType::Challenge3Min, 3},
          std::pair{GameType::Challenge5Min, 5}}) {
        DeveloperStart::Apply({mode, std::nullopt});
        const auto& progression = GameProgression::Instance();
        EXPECT_TRUE(progression.IsChallengeMode());
        EXPECT_FALSE(progression.IsInfiniteMode());
        EXPECT_EQ(progression.CurrentGameInfo().ChallengeModeAllottedTime, minutes);
        EXPECT_EQ(progression.CurrentGameInfo().MaxRoomReached, 0);
    }
}

} // namespace
} // namespace doorsworth
