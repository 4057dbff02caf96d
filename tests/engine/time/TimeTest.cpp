/*
 * Drives the engine clock with hand-picked frame lengths, so no test has to wait for real time to
 * pass. Each test opens its own engine context, calls BeginFrame and then reads back the scaled
 * and unscaled values.
 */
#include "engine/time/Time.h"
#include "engine/context/EngineContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::Time;

namespace {

class TimeTest : public ::testing::Test {
protected:
    engine::EngineContext::Scope context;
};

TEST_F(TimeTest, ScaleZeroStopsTheGameClockButNotTheRealOne) {
    Time::BeginFrame(0.1);
    Time::SetTimeScale(0.0f);
    // The first frame ran at scale 1, so the game clock stays at 0.1 while the real one goes on to
    // 0.2.
    Time::BeginFrame(0.1);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
    EXPECT_DOUBLE_EQ(Time::TimeSinceStart(), 0.1);
    EXPECT_DOUBLE_EQ(Time::UnscaledTimeSinceStart(), 0.2);
    // A negative scale is held at zero, so the game never runs backwards.
    Time::SetTimeScale(-3.0f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.0f);
    Time::SetTimeScale(2.0f);
    Time::BeginFrame(0.1);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.2f);
}

TEST_F(TimeTest, AStallAdvancesAtMostAThirdOfASecondAndFramesCount) {
    EXPECT_EQ(Time::FrameCount(), 0);
    Time::BeginFrame(5.0);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), static_cast<float>(Time::MAX_DELTA_TIME));
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), static_cast<float>(Time::MAX_DELTA_TIME));
    // A negative length counts as zero, but the frame is still counted.
    Time::BeginFrame(-1.0);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_EQ(Time::FrameCount(), 2);
}

// A replay's seeds: the same start and the same frames give the same ticks, a pause included.
TEST_F(TimeTest, ATickCountStartMakesTheTicksFollowTheUnscaledFrames) {
    Time::SetTickCountStart(1234);
    EXPECT_EQ(Time::TickCount(), 1234);
    Time::BeginFrame(1.0 / 60.0);
    Time::SetTimeScale(0.0f);
    Time::BeginFrame(1.0 / 60.0);
    // Two frames of 1/60 s make 33.3 ms, cut to 33 whole ticks.
    EXPECT_EQ(Time::TickCount(), 1234 + 33);
    Time::SetTickCountStart(std::nullopt);
    EXPECT_GT(Time::TickCount(), 1234 + 1000); // the machine has been up longer than a second
}

TEST_F(TimeTest, ANonNumberNeverReachesTheClock) {
    Time::BeginFrame(0.1);
    Time::BeginFrame(std::nan(""));
    Time::SetTimeScale(std::numeric_limits<float>::infinity());
    Time::SetTimeScale(std::nanf(""));
    Time::BeginFrame(0.0);
    Time::BeginFrame(0.1);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    // 0.1 + 0 + 0 + 0.1: the NaN frame adds nothing.
    EXPECT_DOUBLE_EQ(Time::TimeSinceStart(), 0.2);
    EXPECT_DOUBLE_EQ(Time::UnscaledTimeSinceStart(), 0.2);
}

} // namespace
