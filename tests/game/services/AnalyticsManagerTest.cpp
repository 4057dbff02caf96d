/*
 * Drives the analytics manager through the game's event hub and compares what a recording service
 * receives, by name and parameters. Hub events become analytics events, while the game type, the
 * highest room and the pending moves are state the manager carries from one event to the next.
 * Moves and session length also pass through the store, so those tests start a second run on the
 * same store. The recorder has to be installed before the manager is made, because making it
 * starts a session.
 */
#include "services/AnalyticsManager.h"

#include "core/GameEventManager.h"
#include "model/GameProgression.h"
#include "model/StoreFixture.h"
#include "startup/Boot.h"
#include "startup/GameComponents.h"

#include "engine/analytics/RecordingAnalyticsService.h"
#include "engine/harness/Harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace doorsworth {
namespace {

using engine::AnalyticsParameters;
using engine::AnalyticsValue;
using Names = std::vector<std::string>;

// Each test begins in a fresh run. NewRun can be called again inside a test to act as the next
// start of the program, with the store's contents kept.
class AnalyticsManagerTest : public testing::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        NewRun();
    }

    // A new start of the program with a fresh recording service and manager.
    void NewRun() {
        Restart();
        auto service = std::make_unique<engine::RecordingAnalyticsService>();
        recorder = service.get();
        engine::AnalyticsService::SetInstance(std::move(service));
        // Comes after the recorder is installed, so that the new session is counted there. Both
        // pointers change with each NewRun; references into an earlier recorder must not be used
        // after it.
        manager = &AnalyticsManager::Instance();
    }

    static GameEventManager& Hub() { return GameEventManager::Instance(); }

    // Numbering starts at 1 because the size is read before the element is added: Left, Right
    // gives Move 1 = Left and Move 2 = Right.
    static AnalyticsParameters Moves(const std::vector<std::string>& values) {
        AnalyticsParameters moves;
        for (const std::string& value : values) {
            moves.emplace_back("Move " + std::to_string(moves.size() + 1), value);
        }
        return moves;
    }

    // Owned by the installed analytics service slot / the manager's singleton.
    engine::RecordingAnalyticsService* recorder = nullptr;
    AnalyticsManager* manager = nullptr;
};

TEST_F(AnalyticsManagerTest, MakingTheManagerStartsOneSessionAndSendsNothing) {
    EXPECT_EQ(recorder->sessions, 1);
    EXPECT_TRUE(recorder->events.empty());
    // The instance already exists, so touching it again must not start a second session.
    AnalyticsManager::Touch();
    EXPECT_EQ(recorder->sessions, 1);
}

TEST_F(AnalyticsManagerTest, StartUpMakesTheManagerBeforeTheLaunchIsPublished) {
    // Drops the manager that SetUp made and clears its session count, so the one session expected
    // below can come only from the start-up scene.
    AnalyticsManager::ResetInstance();
    recorder->sessions = 0;
    // Without a stored play time the launch would send Game Launch alone.
    Store().SetFloat("PlayTimePreviousSession", 8.0f);
    Boot::ResetInstance();
    engine::Harness harness(DOORSWORTH_TEST_DATA_DIR "/boot");
    RegisterGameComponents();
    ASSERT_TRUE(harness.LoadScene("FirstScene"));
    EXPECT_EQ(recorder->sessions, 1);
    // Getting these events at all shows that the manager was already listening when the launch was
    // published.
    EXPECT_EQ(recorder->Names(), (Names{"Game Launch", "Session Length"}));
    Boot::ResetInstance();
}

TEST_F(AnalyticsManagerTest, GameEventsGiveTheirAnalyticsEvents) {
    // One hub event and the two analytics events it must give. The lambdas capture nothing, which
    // lets them convert to the plain function pointer; the parameters are those of the first
    // event, as the second has none.
    struct Case {
        const char* what;
        void (*publish)(GameEventManager&);
        Names names;
        AnalyticsParameters first;
    };
    // Values without an event of their own still send a pair, ending in UNHANDLED: game type 7,
    // whose type text is empty, a continued challenge, and floors 0 and 6 on either side of the
    // known 1 to 5. Floor 99 is the super level.
    const std::vector<Case> cases = {
        {"new campaign",
         [](GameEventManager& h) { h.DispatchNewGame(GameType::CampaignMode); },
         {"New Game", "New Game Campaign"},
         {{"Game Type", std::string("CampaignMode")}}},
        {"new infinite",
         [](GameEventManager& h) { h.DispatchNewGame(GameType::InfiniteMode); },
         {"New Game", "New Game Infinite"},
         {{"Game Type", std::string("InfiniteMode")}}},
        {"new 1 min",
         [](GameEventManager& h) { h.DispatchNewGame(GameType::Challenge1Min); },
         {"New Game", "New Game Challenge1"},
         {{"Game Type", std::string("Challenge1Min")}}},
        {"new 3 min",
         [](GameEventManager& h) { h.DispatchNewGame(GameType::Challenge3Min); },
         {"New Game", "New Game Challenge3"},
         {{"Game Type", std::string("Challenge3Min")}}},
        {"new 5 min",
         [](GameEventManager& h) { h.DispatchNewGame(GameType::Challenge5Min); },
         {"New Game", "New Game Challenge5"},
         {{"Game Type", std::string("Challenge5Min")}}},
        {"new unknown",
         [](GameEventManager& h) { h.DispatchNewGame(static_cast<GameType>(7)); },
         {"New Game", "New Game UNHANDLED"},
         {{"Game Type", std::string("")}}},
        {"continue campaign",
         [](GameEventManager& h) { h.DispatchContinueGame(GameType::CampaignMode); },
         {"Continue Game", "Continue Game Campaign"},
         {{"Game Type", std::string("CampaignMode")}}},
        {"continue infinite",
         [](GameEventManager& h) { h.DispatchContinueGame(GameType::InfiniteMode); },
         {"Continue Game", "Continue Game Infinite"},
         {{"Game Type", std::string("InfiniteMode")}}},
        {"continue challenge",
         [](GameEventManager& h) { h.DispatchContinueGame(GameType::Challenge3Min); },
         {"Continue Game", "Continue Game UNHANDLED"},
         {{"Game Type", std::string("Challenge3Min")}}},
        {"tutorial floor",
         [](GameEventManager& h) { h.DispatchLevelCompleted(0); },
         {"Completed Level", "Completed Level UNHANDLED"},
         {{"Level beaten", 0}}},
        {"floor 1",
         [](GameEventManager& h) { h.DispatchLevelCompleted(1); },
         {"Completed Level", "Completed Level 1"},
         {{"Level beaten", 1}}},
        {"floor 5",
         [](GameEventManager& h) { h.DispatchLevelCompleted(5); },
         {"Completed Level", "Completed Level 5"},
         {{"Level beaten", 5}}},
        {"super level",
         [](GameEventManager& h) { h.DispatchLevelCompleted(99); },
         {"Completed Level", "Completed Level Super"},
         {{"Level beaten", 99}}},
        {"floor 6",
         [](GameEventManager& h) { h.DispatchLevelCompleted(6); },
         {"Completed Level", "Completed Level UNHANDLED"},
         {{"Level beaten", 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One manager and recorder serve all the cases, so the previous case's events have to go
        // first.
        recorder->events.clear();
        c.publish(Hub());
        // Stops the test on a mismatch, since the lines below index both events.
        ASSERT_EQ(recorder->Names(), c.names);
        EXPECT_EQ(recorder->events[0].parameters, c.first);
        EXPECT_TRUE(recorder->events[1].parameters.empty());
    }
}

TEST_F(AnalyticsManagerTest, AchievementSendsItsIdentifier) {
    manager->OnAchievement("doorsworth.first_floor");
    ASSERT_EQ(recorder->Names(), Names{"Achievement"});
    EXPECT_EQ(recorder->events[0].parameters,
              (AnalyticsParameters{{"Name", std::string("doorsworth.first_floor")}}));
}

TEST_F(AnalyticsManagerTest, OnlyANewFurthestRoomOfTheVisitIsReported) {
    Hub().DispatchNewGame(GameType::InfiniteMode);
    Hub().DispatchGameSceneLoaded();
    // Removes the two New Game events, leaving room reports alone to be compared.
    recorder->events.clear();
    // The highest room starts at 0, so room 0 is not new. 1, 2 and 3 each raise it, the second 1,
    // 2, 3 do not, and 4 does: eight transitions give four events.
    for (int room : {0, 1, 2, 3, 1, 2, 3, 4}) {
        Hub().DispatchCurrentRoomTransitionCompleted(room);
    }
    std::vector<AnalyticsParameters> sent;
    for (const auto& event : recorder->events) {
        EXPECT_EQ(event.name, "Reached Room");
        sent.push_back(event.parameters);
    }
    std::vector<AnalyticsParameters> expected;
    for (int room : {1, 2, 3, 4}) {
        expected.push_back(
            {{"Current Game Mode", std::string("CampaignMode")}, {"Reached Room", room}});
    }
    // The progression is in neither mode, so the scene load took the campaign.
    EXPECT_EQ(sent, expected);

    // A new load of the room scene starts counting again.
    recorder->events.clear();
    Hub().DispatchGameSceneLoaded();
    // Room 2 is below the 4 reached before, so it is reported only because the load put the
    // highest room back to 0.
    Hub().DispatchCurrentRoomTransitionCompleted(2);
    EXPECT_EQ(recorder->Names(), Names{"Reached Room"});
}

TEST_F(AnalyticsManagerTest, SceneLoadTakesTheModeFromTheProgression) {
    struct Case {
        bool infinite;
        bool challenge;
        int minutes;
        GameType before;
        GameType after;
    };
    // Two minutes matches no challenge, so the earlier type, infinite here, stays. In the last row
    // the five minutes are ignored because challenge mode is off, and the campaign is taken.
    const std::vector<Case> cases = {
        {true, false, 0, GameType::CampaignMode, GameType::InfiniteMode},
        {false, true, 1, GameType::CampaignMode, GameType::Challenge1Min},
        {false, true, 3, GameType::CampaignMode, GameType::Challenge3Min},
        {false, true, 5, GameType::CampaignMode, GameType::Challenge5Min},
        {false, true, 2, GameType::InfiniteMode, GameType::InfiniteMode},
        {false, false, 5, GameType::Challenge5Min, GameType::CampaignMode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.infinite << c.challenge << c.minutes);
        GameProgression& progression = GameProgression::Instance();
        progression.SetInfiniteMode(c.infinite);
        progression.SetChallengeMode(c.challenge);
        progression.CurrentGameInfo().ChallengeModeAllottedTime = c.minutes;
        // Gives the manager a known earlier type, so a row shows whether the scene load replaced
        // it or kept it.
        manager->OnNewGame(c.before);
        Hub().DispatchGameSceneLoaded();
        EXPECT_EQ(manager->CurrentGameType(), c.after);
        EXPECT_EQ(manager->HighestRoomReached(), 0);
    }
}

TEST_F(AnalyticsManagerTest, NewOrContinuedGameSetsTheModeOfReachedRooms) {
    // No scene is loaded in this test, so the mode can come only from this event.
    Hub().DispatchContinueGame(GameType::Challenge3Min);
    recorder->events.clear();
    Hub().DispatchCurrentRoomTransitionCompleted(1);
    ASSERT_EQ(recorder->events.size(), 1u);
    // The mode is the first parameter and the room number the second.
    EXPECT_EQ(recorder->events[0].parameters[0].second,
              AnalyticsValue(std::string("Challenge3Min")));
}

TEST_F(AnalyticsManagerTest, TenMovesMakeOneEventAndTheEleventhStartsAgain) {
    const std::vector<std::string> ten = {"Left", "Right", "Right", "Left",  "Left",
                                          "Left", "Right", "Left",  "Right", "Right"};
    for (const std::string& move : ten) {
        // Runs before each move, so it also proves that nine moves send nothing.
        EXPECT_TRUE(recorder->events.empty());
        move == "Left" ? Hub().DispatchLeft() : Hub().DispatchRight();
    }
    ASSERT_EQ(recorder->Names(), Names{"Moves"});
    EXPECT_EQ(recorder->events[0].parameters, Moves(ten));
    EXPECT_TRUE(manager->PendingMoves().empty());

    Hub().DispatchRight();
    // The numbering starts again too: the eleventh move is Move 1 of the next batch.
    EXPECT_EQ(manager->PendingMoves(), Moves({"Right"}));
    EXPECT_EQ(recorder->events.size(), 1u);
}

TEST_F(AnalyticsManagerTest, MovesPendingAtQuitAreSentInTheNextRun) {
    Hub().DispatchLeft();
    Hub().DispatchLeft();
    Hub().DispatchRight();
    // Called directly in place of a quit. Each move is written with a comma after it, the last one
    // included.
    manager->SaveMoves();
    EXPECT_EQ(Store().GetString("SavedMoves", ""), "Left,Left,Right,");

    NewRun();
    EXPECT_EQ(manager->PendingMoves(), Moves({"Left", "Left", "Right"}));
    // Taken out of the store, so that a third run does not count them again.
    EXPECT_FALSE(Store().HasKey("SavedMoves"));
    // Three restored moves and seven new ones make ten, which completes the batch. The restored
    // ones come first.
    for (int i = 0; i < 7; ++i) {
        Hub().DispatchRight();
    }
    ASSERT_EQ(recorder->Names(), Names{"Moves"});
    EXPECT_EQ(recorder->events[0].parameters, Moves({"Left", "Left", "Right", "Right", "Right",
                                                     "Right", "Right", "Right", "Right", "Right"}));

    NewRun();
    // The second run removed the key when it read it and never saved again, so nothing is left to
    // restore.
    EXPECT_TRUE(manager->PendingMoves().empty());
}

TEST_F(AnalyticsManagerTest, SavedMovesAreReadLeniently) {
    // Empty pieces from a leading or doubled comma are skipped, and the last move counts without a
    // comma after it.
    Store().SetString("SavedMoves", ",Left,,Right");
    NewRun();
    EXPECT_EQ(manager->PendingMoves(), Moves({"Left", "Right"}));
}

TEST_F(AnalyticsManagerTest, QuittingWithNoPendingMovesLeavesTheStoreAlone) {
    manager->SaveMoves();
    // An empty list writes no key at all, rather than an empty string.
    EXPECT_FALSE(Store().HasKey("SavedMoves"));
}

TEST_F(AnalyticsManagerTest, SessionLengthIsTheLastPlayTimeUpdateOfThePreviousRun) {
    // A first launch knows no previous session.
    Hub().DispatchLaunchGame();
    EXPECT_EQ(recorder->Names(), Names{"Game Launch"});

    // The updates come at 30 s and 42 s of play, and the later one replaces the earlier. The last
    // 5 s follow no update, so the next launch reports 42 and not 47.
    Advance(30.0);
    Hub().DispatchUpdateSessionDuration();
    Advance(12.0);
    Hub().DispatchUpdateSessionDuration();
    Advance(5.0);

    NewRun();
    Hub().DispatchLaunchGame();
    ASSERT_EQ(recorder->Names(), (Names{"Game Launch", "Session Length"}));
    const auto& parameters = recorder->events[1].parameters;
    ASSERT_EQ(parameters.size(), 1u);
    EXPECT_EQ(parameters[0].first, "Session Length");
    // std::get throws if the value is held as another type, so this also pins the parameter as a
    // float.
    EXPECT_NEAR(std::get<float>(parameters[0].second), 42.0f, 1e-3f);

    // A run that ends before any update leaves the same value for the next launch.
    NewRun();
    Hub().DispatchLaunchGame();
    // Unlike the saved moves, the play time is not removed by being read: the run before this one
    // launched and reported it without an update of its own.
    ASSERT_EQ(recorder->Names(), (Names{"Game Launch", "Session Length"}));
    EXPECT_NEAR(std::get<float>(recorder->events[1].parameters[0].second), 42.0f, 1e-3f);
}

TEST_F(AnalyticsManagerTest, DestroyedManagerHearsNothing) {
    // The hub outlives the manager, so a handler left behind would be called on a destroyed
    // object. The empty handler lists below show that they went with it.
    AnalyticsManager::ResetInstance();
    Hub().DispatchLeft();
    Hub().DispatchLaunchGame();
    Hub().DispatchLevelCompleted(1);
    EXPECT_TRUE(recorder->events.empty());
    EXPECT_TRUE(Hub().OnLeft.IsEmpty());
    EXPECT_TRUE(Hub().OnLaunchGame.IsEmpty());
}

} // namespace
} // namespace doorsworth
