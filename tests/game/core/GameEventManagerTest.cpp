/*
 * Checks the event hub, in which each slot keeps a list of receiver and method pairs and a
 * dispatch calls them in the order of subscription. A dispatch works on the entries that were
 * present when it began, and this settles what happens when a handler subscribes, unsubscribes or
 * dispatches again. Subscribe also returns an EventConnection: kept, it owns that one entry and
 * removes it when destroyed; dropped, it leaves the entry in place. The hub is a single shared
 * object, so the fixture renews its state around each test.
 */
#include "core/GameEventManager.h"
#include "support/EventRecorder.h"
#include "support/FreshState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace doorsworth {
namespace {

using ::testing::ElementsAre;
using testing::EventRecorder;

class GameEventManagerTest : public ::testing::Test {
protected:
    // First, so that it is the last to go.
    testing::FreshState fresh;

    // Stays valid across ResetInstance, which empties the hub in place and keeps its address.
    GameEventManager& hub = GameEventManager::Instance();
};

// Writes its name into a shared log when called; the handlers the tests subscribe.
struct Listener {
    std::string name;
    // Not owned; the vector has to live as long as the listener can still be called.
    std::vector<std::string>* log;
    // Runs after the name is logged, so whatever it sets off appears behind the listener's own
    // entry. Left empty, the handler only logs.
    std::function<void()> onCall;

    void Handle() {
        log->push_back(name);
        if (onCall) {
            onCall();
        }
    }
    void Other() { log->push_back(name + ".Other"); }
    void Room(int roomID) { log->push_back(name + ":" + std::to_string(roomID)); }
};

// Pairs one Dispatch call with the exact text the recorder has to show for it, arguments included.
struct DispatchCase {
    std::function<void(GameEventManager&)> dispatch;
    std::string expected;
};

TEST_F(GameEventManagerTest, EveryDispatchReachesItsOwnSlotWithItsArguments) {
    // The events that carry a number use different ones, such as 4, 5, 99 and -3, so a value
    // delivered to the wrong slot shows up in the text.
    const std::vector<DispatchCase> cases = {
        {[](auto& h) { h.DispatchLeft(); }, "OnLeft()"},
        {[](auto& h) { h.DispatchRight(); }, "OnRight()"},
        {[](auto& h) { h.DispatchCorrectDoorSelected(Door::Right, 7); },
         "OnCorrectDoorSelected(Right, 7)"},
        {[](auto& h) { h.DispatchMenuLeft(); }, "OnMenuLeft()"},
        {[](auto& h) { h.DispatchMenuRight(); }, "OnMenuRight()"},
        {[](auto& h) { h.DispatchMenuUp(); }, "OnMenuUp()"},
        {[](auto& h) { h.DispatchMenuDown(); }, "OnMenuDown()"},
        {[](auto& h) { h.DispatchWrongDoorSelected(); }, "OnWrongDoorSelected()"},
        {[](auto& h) { h.DispatchCurrentRoomTransitionCompleted(4); },
         "OnCurrentRoomTransitionCompleted(4)"},
        {[](auto& h) { h.DispatchCurrentRoomTransition(5); }, "OnCurrentRoomTransition(5)"},
        {[](auto& h) { h.DispatchLevelCompleted(99); }, "OnLevelCompleted(99)"},
        {[](auto& h) { h.DispatchGameCompleted(-3); }, "OnGameCompleted(-3)"},
        {[](auto& h) { h.DispatchPlayerProgressAgainstBoss(); }, "OnPlayerProgressAgainstBoss()"},
        {[](auto& h) { h.DispatchPlayerFinishHim(); }, "OnPlayerFinishHim()"},
        {[](auto& h) { h.DispatchBossFinishHim(); }, "OnBossFinishHim()"},
        {[](auto& h) { h.DispatchGameSceneLoaded(); }, "OnGameSceneLoaded()"},
        {[](auto& h) { h.DispatchPauseMenuOpened(); }, "OnPauseMenuOpened()"},
        {[](auto& h) { h.DispatchPauseMenuClosed(); }, "OnPauseMenuClosed()"},
        {[](auto& h) { h.DispatchChallengeModeTimerFinished(); }, "OnChallengeModeTimerFinished()"},
        {[](auto& h) { h.DispatchAnimationCompleted("OpenLeftDoor"); },
         "OnAnimationCompleted(\"OpenLeftDoor\")"},
        {[](auto& h) { h.DispatchBossIntroAnimationEnded(2); }, "OnBossIntroAnimationEnded(2)"},
        {[](auto& h) { h.DispatchDidozFootstep(); }, "OnDidozFootstep()"},
        {[](auto& h) { h.DispatchDidozAfraid(); }, "OnDidozAfraid()"},
        {[](auto& h) { h.DispatchDoorOpen(); }, "OnDoorOpen()"},
        {[](auto& h) { h.DispatchBossFail(); }, "OnBossFail()"},
        {[](auto& h) { h.DispatchBossHit(); }, "OnBossHit()"},
        {[](auto& h) { h.DispatchBossIntro(); }, "OnBossIntro()"},
        {[](auto& h) { h.DispatchDidozLastHitBoss(); }, "OnDidozLastHitBoss()"},
        {[](auto& h) { h.DispatchDidozDeath(); }, "OnDidozDeath()"},
        {[](auto& h) { h.DispatchNewGame(GameType::Challenge3Min); }, "OnNewGame(Challenge3Min)"},
        {[](auto& h) { h.DispatchContinueGame(GameType::InfiniteMode); },
         "OnContinueGame(InfiniteMode)"},
        {[](auto& h) { h.DispatchLaunchGame(); }, "OnLaunchGame()"},
        {[](auto& h) { h.DispatchUpdateSessionDuration(); }, "OnUpdateSessionDuration()"},
        {[](auto& h) { h.DispatchDefeatBoss("Boss3"); }, "OnDefeatBoss(\"Boss3\")"},
        {[](auto& h) { h.DispatchGameSceneDestroyed(); }, "OnGameSceneDestroyed()"},
        {[](auto& h) { h.DispatchCorrectLeftBossInput(); }, "OnCorrectLeftBossInput()"},
        {[](auto& h) { h.DispatchWrongLeftBossInput(); }, "OnWrongLeftBossInput()"},
        {[](auto& h) { h.DispatchCorrectRightBossInput(); }, "OnCorrectRightBossInput()"},
        {[](auto& h) { h.DispatchWrongRightBossInput(); }, "OnWrongRightBossInput()"},
        {[](auto& h) { h.DispatchPressSelectedButton(); }, "OnPressSelectedButton()"},
        {[](auto& h) { h.DispatchSelectPreviousMenuItem(); }, "OnSelectPreviousMenuItem()"},
        {[](auto& h) { h.DispatchSelectNextMenuItem(); }, "OnSelectNextMenuItem()"},
        {[](auto& h) { h.DispatchAnimationSkipped(); }, "OnAnimationSkipped()"},
        {[](auto& h) { h.DispatchGooglePlayLogin(); }, "OnGooglePlayLogin()"},
        {[](auto& h) { h.DispatchGooglePlayLogout(); }, "OnGooglePlayLogout()"},
        {[](auto& h) { h.DispatchRestartTimer(); }, "OnRestartTimer()"},
    };
    // Catches a row lost or added by accident; a new event needs its row and a higher number here
    // together.
    ASSERT_EQ(cases.size(), 46u);

    // With nobody listening every dispatch is a no-op.
    for (const auto& c : cases) {
        c.dispatch(hub);
    }

    // Created after the silent round, because the recorder itself subscribes to the slots.
    EventRecorder recorder;
    for (const auto& c : cases) {
        // With the list cleared before each call, ElementsAre demands exactly one event, so a
        // dispatch that reached a second slot as well would fail.
        recorder.Clear();
        c.dispatch(hub);
        EXPECT_THAT(recorder.Events(), ElementsAre(c.expected));
    }
}

TEST_F(GameEventManagerTest, HandlersRunInSubscriptionOrderOncePerEntry) {
    std::vector<std::string> log;
    Listener a{"a", &log, {}};
    Listener b{"b", &log, {}};
    hub.OnLeft.Subscribe(&a, &Listener::Handle);
    hub.OnLeft.Subscribe(&b, &Listener::Handle);
    // The same pair as the first entry. Duplicates are neither merged nor refused, so a is called
    // twice, once before b and once after it.
    hub.OnLeft.Subscribe(&a, &Listener::Handle);
    hub.OnLeft.Subscribe(&a, &Listener::Other);

    hub.DispatchLeft();
    EXPECT_THAT(log, ElementsAre("a", "b", "a", "a.Other"));

    // Removes the last (a, Handle) entry only; (a, Other) and (b, Handle) are other pairs.
    hub.OnLeft.Unsubscribe(&a, &Listener::Handle);
    log.clear();
    hub.DispatchLeft();
    EXPECT_THAT(log, ElementsAre("a", "b", "a.Other"));

    // Pairs that were never subscribed change nothing.
    Listener stranger{"s", &log, {}};
    hub.OnLeft.Unsubscribe(&stranger, &Listener::Handle);
    // The pair is listed in OnLeft but not in OnRight, so this also shows that a slot searches its
    // own list alone.
    hub.OnRight.Unsubscribe(&a, &Listener::Handle);
    log.clear();
    hub.DispatchLeft();
    EXPECT_THAT(log, ElementsAre("a", "b", "a.Other"));

    // One call is enough for a's Handle, since its second entry was removed above.
    hub.OnLeft.Unsubscribe(&a, &Listener::Handle);
    hub.OnLeft.Unsubscribe(&a, &Listener::Other);
    hub.OnLeft.Unsubscribe(&b, &Listener::Handle);
    EXPECT_TRUE(hub.OnLeft.IsEmpty());
}

TEST_F(GameEventManagerTest, ChangesDuringADispatchTakeEffectFromTheNextOne) {
    std::vector<std::string> log;
    Listener a{"a", &log, {}};
    Listener b{"b", &log, {}};
    Listener late{"late", &log, {}};
    // a is called first, removes itself and b, and adds late. The running dispatch still calls b
    // and passes over late; the next one finds late alone. A receiver removed in the middle of a
    // dispatch can therefore be called once more and has to stay alive until that dispatch ends.
    a.onCall = [&] {
        hub.OnLeft.Unsubscribe(&a, &Listener::Handle);
        hub.OnLeft.Unsubscribe(&b, &Listener::Handle);
        hub.OnLeft.Subscribe(&late, &Listener::Handle);
    };
    hub.OnLeft.Subscribe(&a, &Listener::Handle);
    hub.OnLeft.Subscribe(&b, &Listener::Handle);

    hub.DispatchLeft();
    EXPECT_THAT(log, ElementsAre("a", "b"));

    log.clear();
    hub.DispatchLeft();
    EXPECT_THAT(log, ElementsAre("late"));
}

TEST_F(GameEventManagerTest, NestedDispatchesFinishBeforeTheOuterOneGoesOn) {
    std::vector<std::string> log;
    Listener controller{"controller", &log, {}};
    Listener view{"view", &log, {}};
    Listener hud{"hud", &log, {}};
    // Sends a second event from inside a handler of the first, the way one part of the game passes
    // a transition on.
    struct Forwarder {
        GameEventManager* hub;
        void OnCurrentRoomTransition(int roomID) {
            hub->DispatchCurrentRoomTransitionCompleted(roomID);
        }
    } forwarder{&hub};
    // The expected log rests on this order: the forwarder stands between controller and view, and
    // its inner dispatch runs to the end inside its call, so hud:3 lands between the other two.
    hub.OnCurrentRoomTransition.Subscribe(&controller, &Listener::Room);
    hub.OnCurrentRoomTransition.Subscribe(&forwarder, &Forwarder::OnCurrentRoomTransition);
    hub.OnCurrentRoomTransition.Subscribe(&view, &Listener::Room);
    hub.OnCurrentRoomTransitionCompleted.Subscribe(&hud, &Listener::Room);

    hub.DispatchCurrentRoomTransition(3);
    EXPECT_THAT(log, ElementsAre("controller:3", "hud:3", "view:3"));
}

TEST_F(GameEventManagerTest, AHandlerMayDispatchItsOwnEventAgain) {
    std::vector<std::string> log;
    int depth = 0;
    Listener a{"a", &log, {}};
    Listener b{"b", &log, {}};
    a.onCall = [&] {
        // The old value of depth is compared, so only the first call dispatches again and the
        // recursion ends there. The log reads outer a, inner a, inner b, outer b.
        if (depth++ == 0) {
            hub.DispatchLeft();
        }
    };
    hub.OnLeft.Subscribe(&a, &Listener::Handle);
    hub.OnLeft.Subscribe(&b, &Listener::Handle);

    hub.DispatchLeft();
    EXPECT_THAT(log, ElementsAre("a", "a", "b", "b"));
}

TEST_F(GameEventManagerTest, AReceiverMaySubscribeAHandlerOfItsBaseClass) {
    struct Base {
        int calls = 0;
        virtual ~Base() = default;
        virtual void OnLeft() { ++calls; }
    };
    struct Derived : Base {
        int derivedCalls = 0;
        void OnLeft() override { ++derivedCalls; }
    };
    Derived derived;
    // The method is named through Base, but a call through a pointer to a virtual member picks the
    // override, so derivedCalls goes up. Unsubscribing with the same Base method finds the entry
    // again.
    hub.OnLeft.Subscribe(&derived, &Base::OnLeft);
    hub.DispatchLeft();
    EXPECT_EQ(derived.derivedCalls, 1);
    hub.OnLeft.Unsubscribe(&derived, &Base::OnLeft);
    EXPECT_TRUE(hub.OnLeft.IsEmpty());
}

TEST_F(GameEventManagerTest, AConnectionRemovesExactlyItsOwnEntryWhenDestroyed) {
    std::vector<std::string> log;
    Listener a{"a", &log, {}};
    Listener b{"b", &log, {}};
    // A dropped result keeps the entry, as before connections existed.
    (void)hub.OnLeft.Subscribe(&a, &Listener::Handle);
    {
        // The same pair now has two entries, and this connection owns the second one. Both
        // connections end with the block and take their entries with them, b's included.
        EventConnection kept = hub.OnLeft.Subscribe(&a, &Listener::Handle);
        EventConnection other = hub.OnLeft.Subscribe(&b, &Listener::Handle);
        EXPECT_TRUE(kept.IsConnected());
        hub.DispatchLeft();
        EXPECT_THAT(log, ElementsAre("a", "a", "b"));
    }
    // The first (a, Handle) entry, which no connection owns, is still there.
    log.clear();
    hub.DispatchLeft();
    EXPECT_THAT(log, ElementsAre("a"));
    // No connection owns this entry, so it has to be removed by its pair.
    hub.OnLeft.Unsubscribe(&a, &Listener::Handle);
    EXPECT_TRUE(hub.OnLeft.IsEmpty());
}

TEST_F(GameEventManagerTest, MovingAConnectionKeepsOneSubscription) {
    std::vector<std::string> log;
    Listener a{"a", &log, {}};
    Listener b{"b", &log, {}};
    EventConnection first = hub.OnLeft.Subscribe(&a, &Listener::Handle);
    // The move hands the entry over and leaves first empty, so the end of first removes nothing.
    EventConnection moved = std::move(first);
    EXPECT_FALSE(first.IsConnected());
    EXPECT_TRUE(moved.IsConnected());
    std::vector<EventConnection> held;
    held.push_back(std::move(moved));
    held.emplace_back(hub.OnLeft.Subscribe(&b, &Listener::Handle));
    held.reserve(16); // moves the connections again
    // Growing the vector moved both connections and destroyed the old ones; a count of 2 shows
    // that no entry was lost or doubled on the way.
    EXPECT_EQ(hub.OnLeft.Count(), 2u);
    hub.DispatchLeft();
    EXPECT_THAT(log, ElementsAre("a", "b"));

    // Assigning over a connection lets go of the entry it held.
    held[0] = std::move(held[1]);
    // The last element was emptied by the move, so destroying it leaves b subscribed.
    held.pop_back();
    log.clear();
    hub.DispatchLeft();
    EXPECT_THAT(log, ElementsAre("b"));
    held.clear();
    EXPECT_TRUE(hub.OnLeft.IsEmpty());
}

TEST_F(GameEventManagerTest, ConnectionsFollowTheSlotRulesDuringADispatch) {
    std::vector<std::string> log;
    Listener a{"a", &log, {}};
    Listener b{"b", &log, {}};
    // Holds several connections and lets them all go at once through Clear.
    EventConnections connections;
    EventConnection bConnection = hub.OnLeft.Subscribe(&b, &Listener::Handle);
    // a drops every connection, its own and b's, in the middle of the dispatch.
    a.onCall = [&] {
        // Removes a's own entry while a is being called, so the slot must not depend on that entry
        // once the handler returns.
        connections.Clear();
        bConnection.Disconnect();
    };
    connections.Add(hub.OnLeft.Subscribe(&a, &Listener::Handle));
    // Nothing in a's handler touches this connection, so it is the one entry left for the second
    // dispatch.
    EventConnection late = hub.OnLeft.Subscribe(&b, &Listener::Other);

    // The dispatch that was running still calls everyone present when it started.
    hub.DispatchLeft();
    EXPECT_THAT(log, ElementsAre("b", "a", "b.Other"));
    log.clear();
    hub.DispatchLeft();
    EXPECT_THAT(log, ElementsAre("b.Other"));

    // An Unsubscribe of the same pair empties the connection; destroying it then removes
    // nothing else.
    EventConnection again = hub.OnLeft.Subscribe(&b, &Listener::Other);
    hub.OnLeft.Unsubscribe(&b, &Listener::Other);
    EXPECT_FALSE(again.IsConnected());
    // late and again stand for equal pairs. Unsubscribe takes the last matching entry, which
    // belongs to again, so late keeps its own.
    EXPECT_TRUE(late.IsConnected());
    // Disconnecting an empty connection does nothing, and the count stays at 1.
    again.Disconnect();
    EXPECT_EQ(hub.OnLeft.Count(), 1u);
}

TEST_F(GameEventManagerTest, AConnectionThatOutlivesItsHubIsEmpty) {
    std::vector<std::string> log;
    Listener a{"a", &log, {}};
    EventConnection connection = hub.OnLeft.Subscribe(&a, &Listener::Handle);
    // The slots are emptied while the connection is still held, so the connection has to find out
    // that its entry is gone.
    GameEventManager::ResetInstance();
    EXPECT_FALSE(connection.IsConnected());
    // Subscribed after the reset and before the old connection is disconnected, to show that the
    // stale one cannot remove a newer entry from the same slot.
    EventConnection fresh = hub.OnLeft.Subscribe(&a, &Listener::Other);
    connection.Disconnect();
    hub.DispatchLeft();
    EXPECT_THAT(log, ElementsAre("a.Other"));
}

TEST_F(GameEventManagerTest, ResetInstanceEmptiesEverySlot) {
    std::vector<std::string> log;
    Listener a{"a", &log, {}};
    hub.OnLeft.Subscribe(&a, &Listener::Handle);
    // A second slot, whose handlers take an argument, shows that the reset reaches further than
    // OnLeft.
    hub.OnCurrentRoomTransition.Subscribe(&a, &Listener::Room);

    GameEventManager::ResetInstance();
    EXPECT_EQ(&GameEventManager::Instance(), &hub);
    hub.DispatchLeft();
    hub.DispatchCurrentRoomTransition(1);
    EXPECT_TRUE(log.empty());
}

} // namespace
} // namespace doorsworth
