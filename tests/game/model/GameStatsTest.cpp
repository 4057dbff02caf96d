/*
 * Runs the play statistics against the preference store that keeps them: door, skip and session
 * counters and the accumulated play times. A test acts on the GameStats singleton directly or
 * dispatches an event on GameEventManager, then reads the result through a getter or the raw store
 * key. Advance moves the clock, the engine time scale pauses it, and Restart stands between two
 * runs of the program with the stored values carried over. GameStats has to be fetched before an
 * event is dispatched, because events count while its instance exists.
 */
#include "model/GameStats.h"

#include "StoreFixture.h"
#include "support/EventRecorder.h"

#include <gtest/gtest.h>

namespace doorsworth {
namespace {

using GameStatsTest = testing::StoreFixture;

// None of the keys exist in a fresh store, so each getter has to fall back to zero by itself.
TEST_F(GameStatsTest, FreshStoreReadsZeroEverywhere) {
    GameStats& stats = GameStats::Instance();
    EXPECT_EQ(stats.GetNbOfCorrectDoorSelected(), 0);
    EXPECT_EQ(stats.GetNbOfWrongDoorSelected(), 0);
    EXPECT_EQ(stats.GetNbOfLeftSelected(), 0);
    EXPECT_EQ(stats.GetNbOfRightDoorSelected(), 0);
    EXPECT_EQ(stats.GetNbOfSkippedAnims(), 0);
    EXPECT_EQ(stats.GetLongestSessionPlaytime(), 0.0f);
    EXPECT_EQ(stats.GetTotalPlayTime(), 0.0f);
    EXPECT_EQ(stats.SuperLevelChrono(), 0.0f);
}

TEST_F(GameStatsTest, NewSessionCountsSessionsAndRestartsTheSessionTime) {
    // The 12.5 plays the part of time left from an earlier session; without it the zero below
    // would prove nothing.
    Store().SetFloat("PlayTimeThisSession", 12.5f);
    GameStats::Instance().OnNewSession();
    // The default of -1 tells a missing key apart from a stored value, here and in the checks
    // below.
    EXPECT_EQ(Store().GetLong("CurrentSessionID", -1), 1);
    EXPECT_EQ(Store().GetFloat("PlayTimeThisSession", -1.0f), 0.0f);

    Restart();
    GameStats::Instance().OnNewSession();
    EXPECT_EQ(Store().GetLong("CurrentSessionID", -1), 2);
}

// A wrong left door in a room, then a correct right door that cuts the scare short.
TEST_F(GameStatsTest, DoorChoicesAndHubEventsLandInTheirCounters) {
    GameStats& stats = GameStats::Instance();
    GameEventManager& hub = GameEventManager::Instance();

    stats.OnDoorSelected(Door::Left);
    hub.DispatchWrongDoorSelected();
    EXPECT_EQ(Store().GetInt("LeftDoorSelectedCount", -1), 1);
    EXPECT_EQ(Store().GetLong("WrongDoorSelectedCount", -1), 1);
    // A counter's key appears with its first event, so the choices not made yet must leave no key
    // behind.
    EXPECT_FALSE(Store().HasKey("CorrectDoorSelectedCount"));
    EXPECT_FALSE(Store().HasKey("RightDoorSelectedCount"));

    stats.OnDoorSelected(Door::Right);
    hub.DispatchAnimationSkipped();
    hub.DispatchCorrectDoorSelected(Door::Right, 0);
    EXPECT_EQ(Store().GetInt("RightDoorSelectedCount", -1), 1);
    EXPECT_EQ(Store().GetInt("SkippedAnimCount", -1), 1);
    EXPECT_EQ(Store().GetLong("CorrectDoorSelectedCount", -1), 1);

    // Counters survive a restart of the program.
    Restart();
    GameStats& again = GameStats::Instance();
    EXPECT_EQ(again.GetNbOfLeftSelected(), 1);
    EXPECT_EQ(again.GetNbOfRightDoorSelected(), 1);
    EXPECT_EQ(again.GetNbOfCorrectDoorSelected(), 1);
    EXPECT_EQ(again.GetNbOfWrongDoorSelected(), 1);
    EXPECT_EQ(again.GetNbOfSkippedAnims(), 1);
}

TEST_F(GameStatsTest, DestroyedServiceNoLongerCounts) {
    // The instance must exist before the reset, otherwise the test would not show that a destroyed
    // one stops hearing the hub.
    GameStats::Touch();
    GameStats::ResetInstance();
    GameEventManager::Instance().DispatchWrongDoorSelected();
    EXPECT_FALSE(Store().HasKey("WrongDoorSelectedCount"));
}

TEST_F(GameStatsTest, CountersReadBackAsSixtyFourBitValues) {
    // Five billion does not fit in 32 bits, so a narrowing anywhere between store and getter would
    // change the sum.
    Store().SetLong("CorrectDoorSelectedCount", 5'000'000'000LL);
    Store().SetInt("LeftDoorSelectedCount", 2147483647);
    GameStats& stats = GameStats::Instance();
    GameEventManager::Instance().DispatchCorrectDoorSelected(Door::Left, 3);
    EXPECT_EQ(stats.GetNbOfCorrectDoorSelected(), 5'000'000'001LL);
    // A 32-bit counter at its top stays there instead of turning negative.
    stats.OnDoorSelected(Door::Left);
    EXPECT_EQ(stats.GetNbOfLeftSelected(), 2147483647);
}

TEST_F(GameStatsTest, RefreshAddsTheGameClockTimeSinceTheLastRefresh) {
    GameStats& stats = GameStats::Instance();
    testing::EventRecorder events;
    stats.OnNewSession();

    Advance(10.0);
    stats.RefreshTotalPlayTime();
    EXPECT_NEAR(stats.GetTotalPlayTime(), 10.0f, 1e-3);
    Advance(30.0);
    stats.RefreshTotalPlayTime();
    // The second refresh adds the 30 seconds since the first one: 10 + 30 = 40, not 10 + 40 = 50.
    EXPECT_NEAR(stats.GetTotalPlayTime(), 40.0f, 1e-3);
    EXPECT_NEAR(Store().GetFloat("PlayTimeThisSession", 0.0f), 40.0f, 1e-3);
    EXPECT_EQ(events.Count("OnUpdateSessionDuration"), 2u);

    // Pausing for two minutes adds nothing.
    engine::Time::SetTimeScale(0.0f);
    Advance(120.0);
    stats.RefreshTotalPlayTime();
    EXPECT_NEAR(stats.GetTotalPlayTime(), 40.0f, 1e-3);

    // Time after the last refresh of a session is lost; the next start counts from its own 0.
    engine::Time::SetTimeScale(1.0f);
    Advance(7.0);
    Restart();
    GameStats::Instance().OnNewSession();
    Advance(5.0);
    GameStats::Instance().RefreshTotalPlayTime();
    // The 7 seconds before the restart had no refresh, so the total is 40 + 5 = 45, not 52.
    EXPECT_NEAR(GameStats::Instance().GetTotalPlayTime(), 45.0f, 1e-3);
}

TEST_F(GameStatsTest, LongestSessionIsNeverLowered) {
    GameStats& stats = GameStats::Instance();
    Store().SetFloat("LongestSessionPlayTime", 100.0f);
    // The session is 10 seconds long here, below the stored 100; after the next 100 seconds it is
    // 110 and takes over the record.
    Advance(10.0);
    stats.ActualizeLongestSession();
    EXPECT_EQ(stats.GetLongestSessionPlaytime(), 100.0f);
    Advance(100.0);
    stats.ActualizeLongestSession();
    EXPECT_NEAR(stats.GetLongestSessionPlaytime(), 110.0f, 1e-3);
}

TEST_F(GameStatsTest, SuperLevelChronoRunsFromSceneStartOrLastWrongDoorAndStopsInPause) {
    GameStats& stats = GameStats::Instance();
    GameEventManager& hub = GameEventManager::Instance();
    Advance(4.0);
    // The 4 seconds before the scene loads must not count, so the chrono reads 20 and not 24.
    hub.DispatchGameSceneLoaded();
    Advance(20.0);
    EXPECT_NEAR(stats.SuperLevelChrono(), 20.0f, 1e-3);

    hub.DispatchWrongDoorSelected();
    Advance(6.0);
    EXPECT_NEAR(stats.SuperLevelChrono(), 6.0f, 1e-3);

    engine::Time::SetTimeScale(0.0f);
    Advance(120.0);
    EXPECT_NEAR(stats.SuperLevelChrono(), 6.0f, 1e-3);
}

} // namespace
} // namespace doorsworth
