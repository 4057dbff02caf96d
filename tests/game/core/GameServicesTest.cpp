/*
 * Checks that a FreshState gives a test a new event hub, service values at their defaults and a
 * frame clock at zero, and that the previous set comes back when it goes out of scope. The same
 * object can also renew its services in place through Restart. A Counter subscribed to the hub's
 * OnLeft event shows which subscriptions are still alive, and a static flag shows whether service
 * values are reset.
 */
#include "core/GameServices.h"

#include "core/GameEventManager.h"
#include "support/FreshState.h"

#include "engine/time/Time.h"

#include <gtest/gtest.h>

namespace doorsworth {
namespace {

struct Counter {
    int calls = 0;
    void OnLeft() { ++calls; }
};
// The flag reads true in a fresh state, so the test sets it to false first; otherwise a reset
// could not be told from a value carried over.
struct FlagOwner {
    static ServiceValue<FlagOwner, bool, true> flag;
};
ServiceValue<FlagOwner, bool, true> FlagOwner::flag;

TEST(GameServicesTest, AFreshPairStartsFromNothingAndPutsThePreviousBack) {
    testing::FreshState outer;
    Counter counter;
    EventConnection kept =
        GameEventManager::Instance().OnLeft.Subscribe(&counter, &Counter::OnLeft);
    GameEventManager* outerHub = &GameEventManager::Instance();
    FlagOwner::flag = false;
    engine::Time::BeginFrame(0.5);

    // Declared outside the block so that it outlives the inner state and can be asked about its
    // subscription afterwards.
    EventConnection orphan;
    {
        testing::FreshState inner;
        EXPECT_NE(&GameEventManager::Instance(), outerHub);
        EXPECT_TRUE(GameEventManager::Instance().OnLeft.IsEmpty());
        EXPECT_TRUE(FlagOwner::flag);
        EXPECT_EQ(engine::Time::FrameCount(), 0);
        // Nothing is subscribed to the inner hub yet, so this must not reach the counter. The
        // final count of 1 comes from the outer dispatch alone.
        GameEventManager::Instance().DispatchLeft();
        orphan = GameEventManager::Instance().OnLeft.Subscribe(&counter, &Counter::OnLeft);
    }
    // What was made in the inner pair went with it; the outer one is as it was left.
    EXPECT_FALSE(orphan.IsConnected());
    EXPECT_EQ(&GameEventManager::Instance(), outerHub);
    EXPECT_FALSE(FlagOwner::flag);
    EXPECT_EQ(engine::Time::FrameCount(), 1);
    GameEventManager::Instance().DispatchLeft();
    EXPECT_EQ(counter.calls, 1);
    EXPECT_TRUE(kept.IsConnected());
}

TEST(GameServicesTest, ARestartRenewsTheServicesAndTheClockOnly) {
    testing::FreshState fresh;
    // Moves the frame count to 1, so that the 0 read after Restart proves the clock was renewed.
    engine::Time::BeginFrame(0.5);
    Counter counter;
    EventConnection connection =
        GameEventManager::Instance().OnLeft.Subscribe(&counter, &Counter::OnLeft);
    fresh.Restart();
    EXPECT_FALSE(connection.IsConnected());
    EXPECT_EQ(engine::Time::FrameCount(), 0);
    GameEventManager::Instance().DispatchLeft();
    EXPECT_EQ(counter.calls, 0);
}

} // namespace
} // namespace doorsworth
