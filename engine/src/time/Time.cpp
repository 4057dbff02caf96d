#include "engine/time/Time.h"

#include "engine/context/EngineContext.h"
#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <time.h>

namespace engine {

namespace {
// The calendar's time when a test fixes it; outside Clock, so that Reset leaves it.
struct LocalNowHeld {
    std::optional<std::time_t> now;
};
std::optional<std::time_t>& LocalNowOverride() {
    return EngineContext::Current().State().Get<LocalNowHeld>().now;
}
struct TickCountHeld {
    std::optional<std::int64_t> start;
};
std::optional<std::int64_t>& TickCountStart() {
    return EngineContext::Current().State().Get<TickCountHeld>().start;
}
} // namespace

double Time::TimeSinceStart() {
    return CurrentClock().sinceStart;
}
double Time::UnscaledTimeSinceStart() {
    return CurrentClock().unscaledSinceStart;
}
std::int64_t Time::FrameCount() {
    return CurrentClock().frames;
}
float Time::TimeScale() {
    return CurrentClock().scale;
}
void Time::SetTimeScale(float scale) {
    // A scale that is not a number, or infinite, would make every later time NaN.
    if (!std::isfinite(scale)) {
        return;
    }
    CurrentClock().scale = std::max(0.0f, scale);
}

std::int64_t Time::TickCount() {
    if (const auto start = TickCountStart()) {
        return *start + std::llround(UnscaledTimeSinceStart() * 1000.0);
    }
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

std::tm Time::LocalNow() {
    std::time_t now = LocalNowOverride().value_or(std::time(nullptr));
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

void Time::SetLocalNowOverride(std::optional<std::time_t> now) {
    LocalNowOverride() = now;
}

void Time::SetTickCountStart(std::optional<std::int64_t> start) {
    TickCountStart() = start;
}

void Time::BeginFrame(double realSecondsElapsed) {
    auto& clock = CurrentClock();
    // NaN fails every comparison, so clamp would let it through and poison the clock for good.
    double real =
        std::isnan(realSecondsElapsed) ? 0.0 : std::clamp(realSecondsElapsed, 0.0, MAX_DELTA_TIME);
    clock.unscaledDelta = real;
    clock.unscaledSinceStart += real;
    clock.delta = real * clock.scale;
    clock.sinceStart += clock.delta;
    ++clock.frames;
}

void Time::Reset() {
    CurrentClock() = {};
}

} // namespace engine
