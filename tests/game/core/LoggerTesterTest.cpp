/*
 * Steps a LoggerTester through 60 seconds of simulated frames and checks the tags it configures,
 * the moment it adds its BACKEND tag and how many messages it counts.
 */
#include "core/LoggerTester.h"
#include "core/Logger.h"
#include "support/FreshState.h"

#include "engine/time/Time.h"

#include <gtest/gtest.h>

namespace doorsworth {
namespace {

TEST(LoggerTesterTest, ConfiguresItsTagsAndCountsMessagesAtItsIntervals) {
    testing::FreshState fresh;
    LoggerTester tester;
    tester.Awake();
    const auto& filters = Logger::GetFilters();
    EXPECT_EQ(filters.at("AI"), LogLevel::LOG_WARNING);
    EXPECT_EQ(filters.at("NETWORK"), LogLevel::LOG_INFO);
    EXPECT_EQ(filters.at("SYSTEM"), LogLevel::LOG_DEBUG);

    // These 39 frames reach 3.9 seconds, where BACKEND must still be missing. The next step of
    // 0.11 goes to 4.01, far enough past 4 that rounding in the sum of steps cannot matter.
    for (int frame = 0; frame < 39; ++frame) {
        engine::Time::BeginFrame(0.1);
        tester.Update();
    }
    EXPECT_FALSE(tester.BackendConfigured());
    engine::Time::BeginFrame(0.11);
    tester.Update();
    EXPECT_TRUE(tester.BackendConfigured());
    EXPECT_EQ(filters.at("BACKEND"), LogLevel::LOG_INFO);

    // Another 56 seconds brings the total to about 60. At 0.5 seconds a message that is at most
    // 120; at 2 seconds plus a late frame of 0.1 it is 60 / 2.1, or at least 28.
    for (int frame = 0; frame < 560; ++frame) {
        engine::Time::BeginFrame(0.1);
        tester.Update();
    }
    // 60 seconds: one message every 0.5 to 2 seconds (a frame late at most).
    EXPECT_GE(tester.MessageNumber(), 28);
    EXPECT_LE(tester.MessageNumber(), 120);
    EXPECT_NE(tester.LastTag(), "");
    EXPECT_TRUE(Logger::GetLogs().empty());
}

} // namespace
} // namespace doorsworth
