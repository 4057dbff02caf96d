/*
 * Feeds game events to the achievements manager and looks at what comes out: progress reports to a
 * social service double, events in an analytics double and flags in the store. The manager listens
 * to the event hub, so a test mostly just dispatches events and counts the results. Facts about
 * the current room come from a callback that is set after a scene load. Time moves only when a
 * test advances the clock, so doors opened in a row share the same moment. The manager can be
 * dropped and made again to test what lives in the store and what lives in memory.
 */
#include "SocialFixture.h"

#include "core/GameEventManager.h"
#include "services/AchievementsUnlockBridge.h"

#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace doorsworth::testing {
namespace {

// The social and analytics doubles, the store and Completed, which counts full reports of one
// achievement, come from the base fixture.
class AchievementsManagerTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        // The manager must exist before the first event is dispatched, or nothing would react to
        // it. It comes after the base setup, which prepares the services.
        AchievementsManager::Touch();
    }

    static GameEventManager& Hub() { return GameEventManager::Instance(); }

    // Opens a room scene whose facts come from `facts`.
    void LoadScene() {
        Hub().DispatchGameSceneLoaded();
        // The callback reads the member each time it is called, so a test can change `facts`
        // between two events without loading the scene again.
        AchievementsManager::Instance().SetRoomFactsSource([this] { return facts; });
    }

    // All these doors open at one moment, since the clock does not move in the loop. The room ID
    // is the same for all of them, so a walk through several rooms takes one call per room.
    void Doors(int count, int roomID = 0) {
        for (int i = 0; i < count; ++i) {
            Hub().DispatchCorrectDoorSelected(Door::Left, roomID);
        }
    }

    // Whole frames of a quarter second keep the clock exact.
    static void Wait(int quarterSeconds) {
        // 0.25 has an exact binary form, so 40 frames add up to exactly 10 seconds and a test can
        // stand right on a limit.
        for (int i = 0; i < quarterSeconds; ++i) {
            engine::Time::BeginFrame(0.25);
        }
    }

    // Floor 1, a decoration, a wrong door, then the totals the shares are computed from: 8
    // decorations and 4 wrong doors.
    AchievementsManager::RoomFacts facts{1, "Vase", "Spider", 8, 4};
};

TEST_F(AchievementsManagerTest, FloorsAndBossesAreReportedOnceEach) {
    struct Case {
        std::function<void()> event;
        const char* achievement;
    };
    const std::vector<Case> cases{
        {[] { Hub().DispatchLevelCompleted(1); }, "BeatFloor01"},
        {[] { Hub().DispatchLevelCompleted(3); }, "BeatFloor03"},
        {[] { Hub().DispatchLevelCompleted(5); }, "BeatFloor05"},
        {[] { Hub().DispatchLevelCompleted(99); }, "BeatFloor99"},
        {[] { Hub().DispatchDefeatBoss("Tutorial_Didoz_VS_Skull"); }, "BeatBossSkull"},
        {[] { Hub().DispatchDefeatBoss("BossFight_Didoz_VS_Knight"); }, "BeatBossKnight"},
        {[] { Hub().DispatchDefeatBoss("BossFight_Didoz_VS_Bear"); }, "BeatBossBear"},
        {[] { Hub().DispatchDefeatBoss("BossFight_Didoz_VS_Butler"); }, "BeatBossButler"},
        {[] { Hub().DispatchDefeatBoss("BossFight_Didoz_VS_Maestro"); }, "BeatBossMaestro"},
        {[] { Hub().DispatchDefeatBoss("BossFight_Didoz_VS_Twin"); }, "BeatBossTwin"},
    };
    for (const auto& c : cases) {
        c.event();
        // The second event must neither report nor count again, which the single completion and
        // the total below confirm.
        c.event();
        EXPECT_EQ(Completed(c.achievement), 1) << c.achievement;
        EXPECT_TRUE(Store().GetBool(std::string("Achievement_") + c.achievement, false));
    }
    EXPECT_EQ(social->progressReports.size(), cases.size());
    // Gathers the names sent to analytics, in order. The name is expected as the first parameter
    // and as a string; std::get throws if it holds another type.
    std::vector<std::string> sent;
    for (const auto& event : analytics->events) {
        if (event.name == "Achievement") {
            sent.push_back(std::get<std::string>(event.parameters.at(0).second));
        }
    }
    ASSERT_EQ(sent.size(), cases.size());
    EXPECT_EQ(sent[1], "BeatFloor03");

    // The tutorial and unknown bosses unlock nothing.
    Hub().DispatchLevelCompleted(0);
    // The total must not move: floors 0 and 6 and an unknown boss have no achievement.
    Hub().DispatchLevelCompleted(6);
    Hub().DispatchDefeatBoss("BossFight_Didoz_VS_Nobody");
    EXPECT_EQ(social->progressReports.size(), cases.size());
}

TEST_F(AchievementsManagerTest, CompletionSurvivesARestart) {
    Hub().DispatchLevelCompleted(2);
    Restart();
    // Dropping the manager clears whatever it kept in memory, so the one made next can know of the
    // completion only from the store.
    AchievementsManager::ResetInstance();
    AchievementsManager::Touch();
    Hub().DispatchLevelCompleted(2);
    EXPECT_EQ(Completed("BeatFloor02"), 1);
}

TEST_F(AchievementsManagerTest, SignedOutEveryUnlockAsksForSignInAndRetriesOnlyOnSuccess) {
    Hub().DispatchLevelCompleted(3);
    // From here sign-in requests pile up unanswered until AnswerSignIns is called, so the test
    // decides when and how each batch ends.
    social->signedIn = false;
    social->answerAtOnce = false;

    Hub().DispatchLevelCompleted(3); // already complete, still asks
    Hub().DispatchLevelCompleted(4);
    EXPECT_EQ(social->signInRequests, 2);
    social->AnswerSignIns(false);
    EXPECT_EQ(Completed("BeatFloor04"), 0);

    // A refused sign-in does not use up the unlock: the same event asks a third time, and now the
    // answer lets the report through. Floor 3, complete since the beginning, is not reported
    // again.
    Hub().DispatchLevelCompleted(4);
    social->AnswerSignIns(true);
    EXPECT_EQ(Completed("BeatFloor04"), 1);
    EXPECT_EQ(Completed("BeatFloor03"), 1);
    EXPECT_EQ(social->signInRequests, 3);
}

TEST_F(AchievementsManagerTest, AFailingSignInAnsweredAtOnceReportsNothing) {
    social->signedIn = false;
    // The double answers inside the request itself here, so the refusal arrives before the
    // dispatch returns.
    social->signInSucceeds = false;
    Hub().DispatchLevelCompleted(1);
    EXPECT_EQ(social->signInRequests, 1);
    EXPECT_TRUE(social->progressReports.empty());
    // Nothing is stored either, so the achievement can still be unlocked later.
    EXPECT_FALSE(Store().GetBool("Achievement_BeatFloor01", false));
}

// The completion is kept whatever the service answers, so the second event sends no second report.
TEST_F(AchievementsManagerTest, ARejectedCompletionIsStillRemembered) {
    social->reportsSucceed = false;
    Hub().DispatchLevelCompleted(1);
    Hub().DispatchLevelCompleted(1);
    EXPECT_EQ(Completed("BeatFloor01"), 1);
}

TEST_F(AchievementsManagerTest, CuriousKidNeedsEveryGameTypeInAnyOrder) {
    // Five games but only four different types, since infinite mode is played twice. The 3 minute
    // challenge is the one left out, and playing it completes the set.
    for (GameType type : {GameType::Challenge5Min, GameType::InfiniteMode, GameType::InfiniteMode,
                          GameType::CampaignMode, GameType::Challenge1Min}) {
        Hub().DispatchNewGame(type);
    }
    EXPECT_EQ(Completed("CuriousKid"), 0);
    EXPECT_TRUE(Store().GetBool("gamemodeplayed_InfiniteMode", false));
    Hub().DispatchNewGame(GameType::Challenge3Min);
    EXPECT_EQ(Completed("CuriousKid"), 1);
}

TEST_F(AchievementsManagerTest, OnARollCountsNewDoorsInARowUntilAScare) {
    // New doors count only on the furthest floor reached, so this is set to the floor given by
    // `facts`.
    GameProgression::Instance().CurrentGameInfo().MaxLevelId = 1;
    LoadScene();
    for (int room = 0; room < 4; ++room) {
        Doors(1, room);
    }
    Hub().DispatchDidozAfraid();
    // Back from the start: the rooms walked again are not new and do not reset the count.
    for (int room = 0; room < 8; ++room) {
        Doors(1, room);
    }
    // The scare set the count of 4 back to 0. Of the 8 doors since then, rooms 0 to 3 were known
    // already and 4 to 7 are new, so it stands at 4 again; room 8 makes the fifth.
    EXPECT_EQ(AchievementsManager::Instance().NewDoorCount(), 4);
    EXPECT_EQ(Completed("OnARoll"), 0);
    Doors(1, 8);
    EXPECT_EQ(Completed("OnARoll"), 1);
}

TEST_F(AchievementsManagerTest, DoorsOnAnEarlierFloorOrBeforeTheFurthestRoomAreNotNew) {
    auto& info = GameProgression::Instance().CurrentGameInfo();
    // The furthest point is room 6 of floor 2. Both values are set before the scene load, when the
    // manager takes over the furthest room.
    info.MaxLevelId = 2;
    info.MaxRoomReached = 6;
    LoadScene();
    EXPECT_EQ(AchievementsManager::Instance().MaxRoomID(), 6);
    for (int room = 0; room < 6; ++room) {
        Doors(1, room); // floor 1 is not the furthest
    }
    facts.levelId = 2;
    for (int room = 0; room < 6; ++room) {
        Doors(1, room); // before room 6
    }
    EXPECT_EQ(AchievementsManager::Instance().NewDoorCount(), 0);
    // Rooms 6 to 10 are five new doors in a row, just enough for the achievement.
    for (int room = 6; room < 11; ++room) {
        Doors(1, room);
    }
    EXPECT_EQ(Completed("OnARoll"), 1);

    // A new scene load starts the count again from the stored furthest room.
    LoadScene();
    EXPECT_EQ(AchievementsManager::Instance().NewDoorCount(), 0);
    // The doors above moved the manager's own furthest room, not the stored one, which is still 6.
    EXPECT_EQ(AchievementsManager::Instance().MaxRoomID(), 6);
}

TEST_F(AchievementsManagerTest, FasterThanSoundNeedsTwentyDoorsWithinTenSeconds) {
    struct Case {
        int quarterSeconds;
        bool wrongDoorBetween;
        int expected;
    };
    // The first door opens at 0 s and the other 19 after the wait. 40 quarters are exactly 10 s
    // and still count; 41 are 10.25 s and do not. In the last case no time passes, but the wrong
    // door empties the list and only 10 doors follow it.
    for (const Case& c : {Case{40, false, 1}, Case{41, false, 0}, Case{0, true, 0}}) {
        // Every case starts from nothing. The store is emptied before the new manager is made, so
        // no earlier completion is found in it.
        AchievementsManager::ResetInstance();
        Store().DeleteAll();
        social->progressReports.clear();
        AchievementsManager::Touch();
        Doors(1);
        Wait(c.quarterSeconds);
        Doors(9);
        if (c.wrongDoorBetween) {
            Hub().DispatchWrongDoorSelected();
        }
        Doors(10);
        EXPECT_EQ(Completed("FasterThanSound"), c.expected) << c.quarterSeconds;
    }
}

TEST_F(AchievementsManagerTest, FasterThanLightIsJudgedOnlyOnAFullListOfFifty) {
    Doors(49);
    EXPECT_EQ(Completed("FasterThanSound"), 1);
    EXPECT_EQ(Completed("FasterThanLight"), 0);
    Hub().DispatchWrongDoorSelected();
    // The wrong door emptied the list, so these 49 do not join the first 49 to make a full one.
    Doors(49);
    EXPECT_EQ(Completed("FasterThanLight"), 0);
    Wait(101); // 25.25 s
    // This is the fiftieth door, so the list is full and is judged, but it spans the 25.25 s wait,
    // which is too long.
    Doors(1);
    EXPECT_EQ(Completed("FasterThanLight"), 0);
    // The list keeps the newest fifty; once the old ones have gone, fifty fast doors count.
    Doors(48);
    EXPECT_EQ(AchievementsManager::Instance().OpenDoorTimes().size(), 50u);
    EXPECT_EQ(Completed("FasterThanLight"), 0);
    Doors(1);
    EXPECT_EQ(Completed("FasterThanLight"), 1);
}

TEST_F(AchievementsManagerTest, InfiniteModeRoomsUnlockTheMansionAchievements) {
    Doors(1, 499);
    EXPECT_TRUE(social->progressReports.empty()) << "the campaign counts no rooms";

    GameProgression::Instance().SetInfiniteMode(true);
    Doors(1, 98);
    EXPECT_TRUE(social->progressReports.empty());
    // Room IDs start at 0, so room 99 is the hundredth room and 98 falls one short.
    Doors(1, 99);
    EXPECT_EQ(Completed("MansionApprentice"), 1);
    EXPECT_EQ(Completed("MansionLord"), 0);

    // The manager is not made again here, yet the first achievement can be reported once more, so
    // completion is looked up in the store and not in a copy of its own.
    Store().DeleteAll();
    social->progressReports.clear();
    // Jumping straight to room 499 passes all three limits at once, and the lower ones are
    // reported along with the highest.
    Doors(1, 499);
    EXPECT_EQ(Completed("MansionApprentice"), 1);
    EXPECT_EQ(Completed("MansionLord"), 1);
    EXPECT_EQ(Completed("MansionKing"), 1);
}

TEST_F(AchievementsManagerTest, SeenDecorationsAndScaresReportTheirShare) {
    LoadScene();
    std::vector<double> decorations;
    // Each new name adds one eighth: 12.5, then 25 percent. Seeing the vase again or a room
    // without a decoration adds nothing, but the unchanged share is still reported.
    for (const char* name : {"Vase", "Clock", "Vase", ""}) {
        facts.decorationName = name;
        Hub().DispatchCurrentRoomTransitionCompleted(1);
        decorations.push_back(social->progressReports.back().progress);
    }
    EXPECT_EQ(decorations, (std::vector<double>{12.5, 25.0, 25.0, 25.0}));
    EXPECT_EQ(Store().GetInt("decorationsSeenCount", 0), 2);
    EXPECT_TRUE(Store().GetBool("SeenDecoration_Clock", false));
    EXPECT_EQ(social->progressReports.back().id, "GotADegreeInInteriorDesign");

    // Four different scares out of four make the full share, and the repeats are not counted. The
    // second wolf comes after completion and must not report it again.
    for (const char* name : {"Spider", "Ghost", "Bat", "Bat", "Wolf", "Wolf"}) {
        facts.wrongDoorName = name;
        Hub().DispatchDidozAfraid();
    }
    EXPECT_EQ(Completed("TheMonstersUnderTheBed"), 1);
    EXPECT_EQ(Store().GetInt("wrongDoorsSeenCount", 0), 4);
    EXPECT_TRUE(Store().GetBool("SeenWrongDoor_Wolf", false));
}

TEST_F(AchievementsManagerTest, RoomEventsWithoutARoomSceneOrTableReportNothing) {
    // No scene has been loaded yet, so there is no source to ask for the room's facts.
    Hub().DispatchCurrentRoomTransitionCompleted(1);
    Hub().DispatchDidozAfraid();
    // A total of 0 leaves no share to compute, so the event must pass without a report.
    facts.decorationCount = 0;
    LoadScene();
    Hub().DispatchCurrentRoomTransitionCompleted(1);
    // Once the scene is gone its facts must no longer be used, although they still name a wrong
    // door.
    Hub().DispatchGameSceneDestroyed();
    Hub().DispatchDidozAfraid();
    EXPECT_TRUE(social->progressReports.empty());
}

TEST_F(AchievementsManagerTest, IdentifiersArePlatformNamesOnAndroidAndEnumNamesElsewhere) {
    struct Case {
        engine::PlatformId platform;
        AchievementId id;
        const char* expected;
    };
    for (const Case& c : {
             Case{engine::PlatformId::Standalone, AchievementId::MansionKing, "MansionKing"},
             Case{engine::PlatformId::IPhone, AchievementId::BeatFloor01, "BeatFloor01"},
             Case{engine::PlatformId::Android, AchievementId::BeatFloor99,
                  "achievement_mansion_master"},
             Case{engine::PlatformId::Android, AchievementId::BeatBossTwin,
                  "achievement_black_or_white"},
         }) {
        engine::Platform::SetOverride(c.platform);
        EXPECT_EQ(AchievementsManager::GetAchievementIdString(c.id), c.expected);
    }
    // None stands for no achievement, so even full progress sends nothing.
    AchievementsManager::Instance().UnlockAchievement(AchievementId::None, 100.0);
    EXPECT_TRUE(social->progressReports.empty());
}

TEST_F(AchievementsManagerTest, TheBridgeUnlocksLostAndFoundOnPhonesOnly) {
    AchievementsUnlockBridge bridge;
    engine::Platform::SetOverride(engine::PlatformId::Standalone);
    bridge.UnlockAchievementLostAndFound();
    // TvOS is tried on its own because it must be treated like the desktop here, not like the
    // iPhone.
    engine::Platform::SetOverride(engine::PlatformId::TvOS);
    bridge.UnlockAchievementLostAndFound();
    EXPECT_TRUE(social->progressReports.empty());
    engine::Platform::SetOverride(engine::PlatformId::IPhone);
    bridge.UnlockAchievementLostAndFound();
    EXPECT_EQ(Completed("LostAndFound"), 1);
}

TEST_F(AchievementsManagerTest, TheScreenGoesToTheSocialService) {
    AchievementsManager::Instance().ShowAchievementsUI();
    EXPECT_EQ(social->achievementsScreens, 1);
}

} // namespace
} // namespace doorsworth::testing
