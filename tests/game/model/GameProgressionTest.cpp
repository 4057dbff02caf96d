/*
 * Tests how campaign profiles, the infinite run and the challenge are kept by the GameProgression
 * singleton and in the preferences store. A typical test loads a mode, changes the current
 * GameInfo, saves, and then checks the stored keys by name. Restart stands for a new start of the
 * game: the store survives it, and the singleton is fetched again afterwards. Profiles run from 1
 * to 10, and 0 is the answer for no profile. Since a new seed comes from the clock, it is checked
 * against a reading taken just before.
 */
#include "model/GameProgression.h"

#include "StoreFixture.h"
#include "support/EventRecorder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace doorsworth {
namespace {

using GameProgressionTest = testing::StoreFixture;

// Rooms on each of the five campaign floors; loaded campaign profiles are expected to carry this
// list.
const std::vector<int> STANDARD_ROOMS{10, 20, 30, 40, 50};

// Narrows the tick count to 32 bits as a seed is, so the value may be negative once the count has
// grown large.
std::int32_t TickSeed() {
    return static_cast<std::int32_t>(engine::Time::TickCount());
}

// A new seed is the tick count; allow for the clock moving on while the test runs.
void ExpectFreshSeed(std::int32_t seed, std::int32_t before) {
    // Subtracting in 64 bits keeps two distant seeds from overflowing. With 5,000 before and a
    // seed of 5,020 the drift is 20 and passes; a seed older than the reading gives a negative
    // drift and fails.
    const std::int64_t drift = static_cast<std::int64_t>(seed) - before;
    EXPECT_GE(drift, 0);
    EXPECT_LE(drift, 10'000);
}

// The seed is left out, as the callers check it either as an exact value or as a fresh one.
void ExpectInfo(const GameInfo& info, const std::vector<int>& rooms, int maxLevel, int maxRoom,
                int current) {
    EXPECT_EQ(info.NbRoomsPerLevel, rooms);
    EXPECT_EQ(info.MaxLevelId, maxLevel);
    EXPECT_EQ(info.MaxRoomReached, maxRoom);
    EXPECT_EQ(info.CurrentLevelId, current);
}

// Sets only the existence flag, which is enough for a profile to count as existing. Its other keys
// stay absent, so loading it has to fall back on defaults.
void MakeProfile(int index) {
    Prefs::Instance().SetBool(GameProgression::ProfileKey(index, "_exist"), true);
}

// With an empty store, profile 1 is current but does not exist yet. Floor 0 is the tutorial, and a
// progression standing there counts as empty.
TEST_F(GameProgressionTest, FirstStartMakesProfileOneCurrentAtTheTutorial) {
    const std::int32_t before = TickSeed();
    GameProgression& progression = GameProgression::Instance();
    EXPECT_EQ(progression.CurrentProfileIndex(), 1);
    EXPECT_FALSE(progression.IsInfiniteMode());
    EXPECT_FALSE(progression.IsChallengeMode());
    ExpectInfo(progression.CurrentGameInfo(), STANDARD_ROOMS, 0, 0, 0);
    ExpectFreshSeed(progression.CurrentGameInfo().Seed, before);
    EXPECT_TRUE(progression.AllProgressionsEmpty());
    EXPECT_TRUE(progression.IsCurrentProgressionEmpty());
}

// A save on floor 0 must write nothing, not even the last used profile. Otherwise a player who
// quits during the tutorial would leave a used slot behind.
TEST_F(GameProgressionTest, SavingDuringTheTutorialLeavesNoProfile) {
    GameProgression::Instance().SaveProgression();
    EXPECT_FALSE(Store().HasKey("profile_1_exist"));
    EXPECT_FALSE(Store().HasKey("profile_1_seed"));
    EXPECT_FALSE(Store().HasKey("lastusedprofile"));
}

TEST_F(GameProgressionTest, SavedProfileIsStoredAndBecomesCurrentAgainAfterARestart) {
    GameProgression& progression = GameProgression::Instance();
    // Loading an empty slot is allowed and makes it the one that the next save writes to.
    progression.LoadProgression(4);
    // The negative seed shows that the sign survives storing. The three numbers at the end are
    // furthest floor 3, furthest room 12 and current floor 2, all different so that swapped keys
    // would be noticed.
    progression.SetCurrentGameInfo(GameInfo(-123456, STANDARD_ROOMS, 3, 12, 2));
    progression.SaveProgression();

    EXPECT_TRUE(Store().GetBool("profile_4_exist", false));
    EXPECT_EQ(Store().GetInt("profile_4_seed", 0), -123456);
    EXPECT_EQ(Store().GetInt("profile_4_currentlevelid", 0), 2);
    EXPECT_EQ(Store().GetInt("profile_4_maxlevelid", 0), 3);
    EXPECT_EQ(Store().GetInt("profile_4_maxroomreached", 0), 12);
    EXPECT_EQ(Store().GetInt("lastusedprofile", 0), 4);

    // From here on the values can come only from the store. Profile 4 is current without being
    // asked for, because the last used profile is taken at the start.
    Restart();
    GameProgression& again = GameProgression::Instance();
    EXPECT_EQ(again.CurrentProfileIndex(), 4);
    EXPECT_EQ(again.CurrentGameInfo().Seed, -123456);
    ExpectInfo(again.CurrentGameInfo(), STANDARD_ROOMS, 3, 12, 2);
    EXPECT_TRUE(again.IsProfileValid(4));

    // Clearing leaves "lastusedprofile" alone, but it no longer names a profile.
    again.ClearCurrentProgression();
    for (const char* suffix :
         {"_exist", "_seed", "_currentlevelid", "_maxlevelid", "_maxroomreached"}) {
        EXPECT_FALSE(Store().HasKey(std::string("profile_4") + suffix)) << suffix;
    }
    EXPECT_EQ(Store().GetInt("lastusedprofile", 0), 4);
    EXPECT_EQ(again.GetLastUsedProfile(), 0);

    // The stored number still says 4, but that profile is gone and no other exists, so the start
    // falls back to profile 1.
    Restart();
    EXPECT_EQ(GameProgression::Instance().CurrentProfileIndex(), 1);
}

// A profile that exists has left the tutorial behind, so absent values load as floor 1 and room 0
// with a new seed, not as floor 0. That is also why it does not count as empty.
TEST_F(GameProgressionTest, ProfileWithOnlyItsFlagLoadsAtFloorOneWithANewSeed) {
    MakeProfile(2);
    const std::int32_t before = TickSeed();
    GameProgression& progression = GameProgression::Instance();
    progression.LoadProgression(2);
    ExpectInfo(progression.CurrentGameInfo(), STANDARD_ROOMS, 1, 0, 1);
    ExpectFreshSeed(progression.CurrentGameInfo().Seed, before);
    EXPECT_FALSE(progression.IsCurrentProgressionEmpty());
}

// Both searches go upwards from 1 and give 0 when nothing is found. With profiles 1, 2 and 4 the
// first empty one is 3 and the first used one is 1; with all ten in use there is no empty one
// left.
TEST_F(GameProgressionTest, ProfileQueriesFollowTheExistenceFlags) {
    struct Case {
        std::vector<int> existing;
        int firstEmpty;
        int firstUsed;
    };
    const Case cases[] = {
        {{}, 1, 0},
        {{10}, 1, 10},
        {{1, 2, 4}, 3, 1},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0, 1},
    };
    for (const Case& c : cases) {
        // Each case needs a new singleton and a bare store, or profiles from the case before would
        // still count.
        Restart();
        Store().DeleteAll();
        for (int index : c.existing) {
            MakeProfile(index);
        }
        GameProgression& progression = GameProgression::Instance();
        EXPECT_EQ(progression.GetFirstEmptyProfile(), c.firstEmpty);
        EXPECT_EQ(progression.GetFirstUsedProfile(), c.firstUsed);
        EXPECT_EQ(progression.AllProgressionsEmpty(), c.existing.empty());
    }

    // A flag stored as false is no profile.
    Store().SetBool("profile_1_exist", false);
    // The last case left all ten profiles in place, so it is the value of the flag that decides
    // here and not whether the key is present.
    EXPECT_FALSE(GameProgression::Instance().IsProfileValid(1));
}

// The setter stores 6 although no such profile exists; the check is made on reading, which gives 0
// until the profile appears. A negative index is not stored at all, so the 6 remains.
TEST_F(GameProgressionTest, LastUsedProfileMustNameAnExistingProfile) {
    GameProgression& progression = GameProgression::Instance();
    EXPECT_EQ(progression.GetLastUsedProfile(), 0);
    progression.SetLastUsedProfile(6);
    EXPECT_EQ(Store().GetInt("lastusedprofile", 0), 6);
    EXPECT_EQ(progression.GetLastUsedProfile(), 0);
    MakeProfile(6);
    EXPECT_EQ(progression.GetLastUsedProfile(), 6);

    progression.SetLastUsedProfile(-1);
    EXPECT_EQ(Store().GetInt("lastusedprofile", 0), 6);
}

TEST_F(GameProgressionTest, InfiniteRunIsStartedSavedAndContinued) {
    GameProgression& progression = GameProgression::Instance();
    testing::EventRecorder events;

    const std::int32_t before = TickSeed();
    // True starts a new run and false continues the stored one, and each sends its own event.
    // Starting alone stores nothing: the run exists only after a save.
    progression.LoadInfiniteModeProgression(true);
    EXPECT_TRUE(progression.IsInfiniteMode());
    EXPECT_FALSE(progression.IsChallengeMode());
    ExpectInfo(progression.CurrentGameInfo(), {1}, 1, 0, 1);
    ExpectFreshSeed(progression.CurrentGameInfo().Seed, before);
    EXPECT_EQ(events.Events(), std::vector<std::string>{"OnNewGame(InfiniteMode)"});
    EXPECT_FALSE(progression.InfiniteProgressionExists());

    // Easily told values replace the fresh ones, so the keys and the continued run below can be
    // compared exactly.
    progression.CurrentGameInfo().Seed = 777;
    progression.CurrentGameInfo().MaxRoomReached = 41;
    progression.SaveProgression();
    EXPECT_TRUE(Store().GetBool("profile_infinitemode_exist", false));
    EXPECT_EQ(Store().GetInt("profile_infinitemode_seed", 0), 777);
    EXPECT_EQ(Store().GetInt("profile_infinitemode_maxroomreached", 0), 41);
    // In infinite mode a save goes to that mode's own keys and must not create the campaign
    // profile.
    EXPECT_FALSE(Store().HasKey("profile_1_exist"));

    Restart();
    testing::EventRecorder after;
    GameProgression& again = GameProgression::Instance();
    EXPECT_TRUE(again.InfiniteProgressionExists());
    again.LoadInfiniteModeProgression(false);
    EXPECT_EQ(again.CurrentGameInfo().Seed, 777);
    ExpectInfo(again.CurrentGameInfo(), {1}, 1, 41, 1);
    EXPECT_EQ(after.Events(), std::vector<std::string>{"OnContinueGame(InfiniteMode)"});

    // A new run starts from best room 0; the stored one stays until the new one is saved.
    again.LoadInfiniteModeProgression(true);
    // Best room 0 in memory beside 41 in the store shows that the old record is lost only if the
    // new run is saved over it.
    EXPECT_EQ(again.CurrentGameInfo().MaxRoomReached, 0);
    EXPECT_EQ(Store().GetInt("profile_infinitemode_maxroomreached", 0), 41);
}

TEST_F(GameProgressionTest, ChallengeAfterAnInfiniteRunKeepsOnlyTheChallengeFlagAndTheLength) {
    GameProgression& progression = GameProgression::Instance();
    progression.LoadInfiniteModeProgression(false);
    // The allotted time is the one value that must outlive the change of mode. The best room is
    // set to 9 so that its return to 0 can be seen.
    progression.CurrentGameInfo().ChallengeModeAllottedTime = 5;
    progression.CurrentGameInfo().MaxRoomReached = 9;

    const std::int32_t before = TickSeed();
    progression.StartChallengeModeProgression();
    EXPECT_TRUE(progression.IsChallengeMode());
    EXPECT_FALSE(progression.IsInfiniteMode());
    ExpectInfo(progression.CurrentGameInfo(), {1}, 1, 0, 1);
    EXPECT_EQ(progression.CurrentGameInfo().ChallengeModeAllottedTime, 5);
    ExpectFreshSeed(progression.CurrentGameInfo().Seed, before);

    // Endless covers the challenge as well as the infinite mode, so it holds here although the
    // infinite flag is off.
    EXPECT_TRUE(GameModeSource::IsEndless());

    // Back to the campaign clears both flags.
    progression.LoadProgression(1);
    EXPECT_FALSE(progression.IsChallengeMode());
    EXPECT_FALSE(progression.IsInfiniteMode());
    EXPECT_FALSE(GameModeSource::IsEndless());

    // Dropping the singleton must also withdraw it as the current mode source, or that pointer
    // would refer to a destroyed object.
    GameProgression::ResetInstance();
    EXPECT_EQ(GameModeSource::Current(), nullptr);
}

TEST_F(GameProgressionTest, ClearAllRemovesEveryProfileTheLastUsedAndTheInfiniteRun) {
    GameProgression& progression = GameProgression::Instance();
    // Takes the first, a middle and the last slot, so a clearing loop that stops one short would
    // leave profile 10 behind.
    for (int index : {1, 5, 10}) {
        progression.LoadProgression(index);
        progression.SetCurrentGameInfo(GameInfo(index, STANDARD_ROOMS, 1, 3, 1));
        progression.SaveCampaignMode();
    }
    progression.LoadInfiniteModeProgression(true);
    progression.SaveInfiniteMode();
    // A sound setting shares the store with the progressions. It must survive, so clearing has to
    // remove keys one by one instead of wiping the store.
    Store().SetFloat("sfxVol", -3.0f);

    GameProgression::ClearAllProgressions();
    EXPECT_TRUE(progression.AllProgressionsEmpty());
    EXPECT_FALSE(progression.InfiniteProgressionExists());
    EXPECT_FALSE(Store().HasKey("lastusedprofile"));
    EXPECT_FALSE(Store().HasKey("profile_10_seed"));
    EXPECT_FALSE(Store().HasKey("profile_infinitemode_seed"));
    EXPECT_FALSE(Store().HasKey("profile_infinitemode_maxroomreached"));
    EXPECT_TRUE(Store().HasKey("sfxVol"));
}

// Key names are part of the saved data: if one changed, existing saves would no longer be found.
// The index is written without padding, so profile 10 simply has a longer key.
TEST(GameProgressionConfig, RoomConfigsAndKeys) {
    EXPECT_EQ(GameProgression::GetStandardRoomsConfig(), STANDARD_ROOMS);
    EXPECT_EQ(GameProgression::GetInfiniteModeRoomsConfig(), std::vector<int>{1});
    EXPECT_EQ(GameProgression::ProfileKey(3, "_seed"), "profile_3_seed");
    EXPECT_EQ(GameProgression::ProfileKey(10, "_seed"), "profile_10_seed");
    EXPECT_EQ(GameProgression::InfiniteModeKey("_exist"), "profile_infinitemode_exist");
    EXPECT_EQ(GameProgression::ChallengeModeAllottedTimeKey(),
              "challengemode_selectedallottedtime");
}

} // namespace
} // namespace doorsworth
