/*
 * Checks the best-result records at two depths. The first fixture sends game events straight to
 * the hub and reads the kept bests back from the records object, which shares one preference store
 * with the saved runs. The second boots the main menu, lets a real challenge end and reads the
 * texts of the records panel. In both, the mode must be set up in the progression before the end
 * event is sent, since the event itself carries only a room count or nothing.
 */
#include "ui/RoadFixture.h"

#include "core/Constants.h"
#include "core/GameEventManager.h"
#include "core/Prefs.h"
#include "loc/Loc.h"
#include "model/GameProgression.h"
#include "model/GameRecords.h"
#include "model/StoreFixture.h"
#include "screens/RecordsMenu.h"

#include "engine/core/GameObject.h"
#include "engine/input/Key.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace doorsworth {
namespace {

using engine::Key;

class GameRecordsTest : public testing::StoreFixture {
protected:
    // Ends one run of the given mode. The completion event passes on only the number of rooms, so
    // the progression has to be in the right mode before it is sent.
    static void Finish(GameType type, int rooms) {
        GameProgression& progression = GameProgression::Instance();
        if (type == GameType::InfiniteMode) {
            progression.LoadInfiniteModeProgression(true);
        } else if (type == GameType::CampaignMode) {
            progression.LoadProgression(1);
        } else {
            // The length is set before the start call, and a type that is none of the others falls
            // through to 5 minutes.
            progression.CurrentGameInfo().ChallengeModeAllottedTime =
                type == GameType::Challenge1Min   ? 1
                : type == GameType::Challenge3Min ? 3
                                                  : 5;
            progression.StartChallengeModeProgression();
        }
        GameEventManager::Instance().DispatchGameCompleted(rooms);
    }
};

// The rows build on each other in one store, so each row expects the state left by the rows before
// it as well as its own run.
TEST_F(GameRecordsTest, EachModeKeepsItsOwnBestAndOnlyABetterScoreReplacesIt) {
    GameRecords& records = GameRecords::Instance();
    struct Case {
        GameType type;
        int rooms;
        // An empty value means that no record may exist yet. That differs from 0, which is a real
        // score. For the endless mode an empty value means that nothing is checked.
        std::optional<int> infinite, one, three, five;
    };
    // A 3 minute run of 17 rooms sets that record and the later 9 leaves it at 17. The 1 minute
    // run of 0 rooms moves its record from empty to 0, and the campaign's 30 rooms show up in none
    // of the challenge records.
    const Case cases[] = {
        {GameType::CampaignMode, 30, {}, {}, {}, {}}, {GameType::Challenge3Min, 17, {}, {}, 17, {}},
        {GameType::Challenge3Min, 9, {}, {}, 17, {}}, {GameType::Challenge1Min, 0, {}, 0, 17, {}},
        {GameType::InfiniteMode, 12, 12, 0, 17, {}},  {GameType::InfiniteMode, 40, 40, 0, 17, {}},
        {GameType::Challenge5Min, 41, 40, 0, 17, 41},
    };
    for (const Case& c : cases) {
        Finish(c.type, c.rooms);
        EXPECT_EQ(records.BestChallengeScore(1), c.one) << c.rooms;
        EXPECT_EQ(records.BestChallengeScore(3), c.three) << c.rooms;
        EXPECT_EQ(records.BestChallengeScore(5), c.five) << c.rooms;
        // The saved endless run counts too: 40 rooms there outlive a later, shorter run.
        if (c.infinite) {
            EXPECT_EQ(records.BestInfiniteRoom(), c.infinite) << c.rooms;
        }
    }
    Finish(GameType::InfiniteMode, 5);
    EXPECT_EQ(records.BestInfiniteRoom(), 40);
    // A run kept from before records existed shows on its own.
    Store().DeleteKey(GameRecords::INFINITE_BEST_ROOM_PREFSKEY);
    // With the record's own key gone, 23 can only come from the saved run, which needs both its
    // exists flag and its highest room. The 40 from before must not show.
    Store().SetBool(
        GameProgression::InfiniteModeKey(GameProgression::PROFILE_EXIST_PREFSKEY_SUFFIX), true);
    Store().SetInt(
        GameProgression::InfiniteModeKey(GameProgression::MAX_ROOM_REACHED_PREFSKEY_SUFFIX), 23);
    EXPECT_EQ(records.BestInfiniteRoom(), 23);
}

// The time runs from the scene loaded event to the completion of the super level. Completing floor
// 4 on the way neither makes a record nor ends the measurement, so the super level still gets the
// full 125.4 s.
TEST_F(GameRecordsTest, TheSuperLevelKeepsItsFastestRunAndOtherFloorsNothing) {
    GameRecords& records = GameRecords::Instance();
    auto& hub = GameEventManager::Instance();
    hub.DispatchGameSceneLoaded();
    Advance(125.4);
    hub.DispatchLevelCompleted(4);
    EXPECT_FALSE(records.BestSuperLevelTime());
    hub.DispatchLevelCompleted(Constants::SUPER_LEVEL_ID);
    ASSERT_TRUE(records.BestSuperLevelTime());
    EXPECT_NEAR(*records.BestSuperLevelTime(), 125.4, 0.01);
    // The slower run of 200 s must change nothing and the one of 59.6 s must win. Each pass loads
    // the scene again to restart the measurement; without that the last run would count as 125.4 +
    // 200 + 59.6 = 385 s.
    for (double run : {200.0, 59.6}) {
        hub.DispatchGameSceneLoaded();
        Advance(run);
        hub.DispatchLevelCompleted(Constants::SUPER_LEVEL_ID);
    }
    EXPECT_NEAR(*records.BestSuperLevelTime(), 59.6, 0.01);
    // Seconds are cut, not rounded: 59.6 s stays 0:59 and does not become 1:00.
    EXPECT_EQ(RecordsMenu::TimeValue(records.BestSuperLevelTime()), "0:59");
}

TEST_F(GameRecordsTest, DamagedStoredRecordsShowAsNoRecordAndAreReplacedByARealOne) {
    GameRecords& records = GameRecords::Instance();
    Store().SetInt(GameRecords::ChallengeKey(1), -4);
    // Comparisons with NaN are false, so a plain test for a negative time would let this value
    // through, and as a best time it could never be beaten by a smaller one.
    Store().SetFloat(GameRecords::SUPER_LEVEL_BEST_TIME_PREFSKEY,
                     std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(records.BestChallengeScore(1));
    EXPECT_FALSE(records.BestSuperLevelTime());
    EXPECT_EQ(RecordsMenu::RoomsValue(records.BestChallengeScore(1)), RecordsMenu::NO_RECORD);
    EXPECT_EQ(RecordsMenu::TimeValue(records.BestSuperLevelTime()), RecordsMenu::NO_RECORD);
    Finish(GameType::Challenge1Min, 3);
    EXPECT_EQ(records.BestChallengeScore(1), 3);
}

// The records panel of the shipped main menu, reached by keys, after a real challenge ended.
class RecordsPanelTest : public testing::RoadFixture {
protected:
    // Gives back a readable message in place of a missing object, so a wrong path fails the
    // comparison with its name and does not crash the test.
    static std::string TextOf(const std::string& path) {
        engine::GameObject* canvas = engine::GameObject::Find("Canvas");
        engine::GameObject* object = canvas != nullptr ? canvas->FindChild(path) : nullptr;
        auto* text = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->text : "(no text at " + path + ")";
    }
    static std::string CurrentName() {
        engine::GameObject* menu = Menus::Instance().CurrentMenu();
        return menu != nullptr ? menu->Name() : std::string("(none)");
    }
    // Moves down until the button has the focus, with at most 8 presses so that a missing button
    // ends in a failure and not an endless loop. The steps after each press let the selection move
    // before it is read again. A failed assertion leaves only this helper, so the caller checks
    // the open panel itself.
    void OpenRecordsByKeys() {
        for (int i = 0; i < 8 && SelectedName() != "ButtonRecords"; ++i) {
            Script().Press(Key::DownArrow);
            harness->Step(3);
        }
        ASSERT_EQ(SelectedName(), "ButtonRecords");
        Script().Press(Key::Return);
        harness->Step(3);
    }
    // Needs a scene with an event system; only the selection itself may be empty.
    static std::string SelectedName() {
        engine::GameObject* selected = engine::EventSystem::Current()->CurrentSelectedGameObject();
        return selected != nullptr ? selected->Name() : std::string("(none)");
    }
};

TEST_F(RecordsPanelTest, AFinishedChallengeShowsOnTheRecordsPanelAndEmptyRecordsShowADash) {
    BootToMainMenu();
    Prefs::Instance().SetFloat(GameRecords::SUPER_LEVEL_BEST_TIME_PREFSKEY, 125.4f);
    GameProgression& progression = GameProgression::Instance();
    // The allotted 3 minutes decide which row the result lands in, so only the 3 minute row may
    // change.
    progression.CurrentGameInfo().ChallengeModeAllottedTime = 3;
    progression.StartChallengeModeProgression();
    Menus::GotoScene(Constants::SceneGame);
    ASSERT_TRUE(StepUntilAlone(Constants::SceneGame)) << Active();
    harness->Step(2);
    // The time ends before a door is opened. The score is therefore 0, which has to show as "0"
    // and not as the dash of an empty record.
    GameEventManager::Instance().DispatchChallengeModeTimerFinished();
    harness->Step(2);
    // The results panel's main menu button; the back key works again in the menus.
    Menus::Instance().Back();
    ASSERT_TRUE(StepUntilAlone(Constants::SceneMainMenu)) << Active();
    harness->Step(2);

    OpenRecordsByKeys();
    ASSERT_EQ(CurrentName(), "RecordsPanel");
    const std::string dash = RecordsMenu::NO_RECORD;
    EXPECT_EQ(TextOf("RecordsPanel/Panel/Challenge3Row/Value"), "0");
    EXPECT_EQ(TextOf("RecordsPanel/Panel/Challenge1Row/Value"), dash);
    EXPECT_EQ(TextOf("RecordsPanel/Panel/Challenge5Row/Value"), dash);
    EXPECT_EQ(TextOf("RecordsPanel/Panel/InfiniteRow/Value"), dash);
    // 125.4 s is 2 minutes and 5.4 seconds, cut to 2:05.
    EXPECT_EQ(TextOf("RecordsPanel/Panel/SuperLevelRow/Value"), "2:05");
    EXPECT_EQ(TextOf("RecordsPanel/Panel/Challenge1Row/Label"),
              "Challenge: 1 " + Loc::Instance().Get("MinuteTag"));
    Script().Press(Key::Escape);
    harness->Step(3);
    EXPECT_EQ(CurrentName(), "MainMenuPanel");
}

} // namespace
} // namespace doorsworth
