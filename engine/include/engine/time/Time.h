#pragma once

#include "engine/context/EngineContext.h"

#include <cstdint>
#include <ctime>
#include <optional>

namespace engine {

// The game clock. The main loop (or the test harness) calls BeginFrame once per frame with the
// real time that passed; everything else only reads. Game code never asks SDL for time: the
// game clock follows the time scale, so pausing (scale 0) stops every timer built on it.
class Time {
public:
    // A stall (a long load, a debugger break) advances the game clock by at most this much.
    static constexpr double MAX_DELTA_TIME = 1.0 / 3.0;

    // Game-clock seconds of the current frame and since start; both follow TimeScale().
    static float DeltaTime() { return static_cast<float>(CurrentClock().delta); }
    static double TimeSinceStart();
    // Real seconds, clamped like the game clock but not scaled.
    static float UnscaledDeltaTime() { return static_cast<float>(CurrentClock().unscaledDelta); }
    static double UnscaledTimeSinceStart();
    // Frames begun since start; the first frame is 1.
    static std::int64_t FrameCount();

    static float TimeScale();
    // Negative values are taken as 0; NaN and infinities are ignored.
    static void SetTimeScale(float scale);

    // Milliseconds since the machine started (CLOCK_BOOTTIME), for seeding and tick stamps.
    static std::int64_t TickCount();
    // The local calendar date and time now.
    static std::tm LocalNow();
    // Tests: LocalNow reads this moment instead of the system clock; std::nullopt goes back.
    static void SetLocalNowOverride(std::optional<std::time_t> now);
    // Replays: TickCount starts from `start` and follows the unscaled game clock, so that a run
    // stepped by fixed frames draws the same seeds every time; std::nullopt goes back.
    static void SetTickCountStart(std::optional<std::int64_t> start);

    // Called by the loop at the start of every frame with the real seconds since the last one.
    static void BeginFrame(double realSecondsElapsed);
    // Back to the state at process start (tests).
    static void Reset();

private:
    // The current context's clock; inline, since components read it every frame.
    static EngineContext::Clock& CurrentClock() { return EngineContext::Current().clock_; }
};

} // namespace engine
