#pragma once

#include <cstdint>

namespace doorsworth {

// The process's generator for draws that are not tied to a seed (dog-bark delays, ambient
// events, the sound sets' own shuffles). Start-up seeds it once from the tick count; used
// before that, it seeds itself from the tick count on first use.
class UnseededRandom {
public:
    UnseededRandom() = delete;

    static void InitState(std::int32_t seed);
    // InitState with the machine's tick count (milliseconds since it started).
    static void SeedFromTickCount();

    // An integer from min up to but not including max; min when max <= min.
    static std::int32_t Range(std::int32_t min, std::int32_t max);
    // A float from min to max, both included.
    static float Range(float min, float max);
    // A float from 0 to 1, both included.
    static float Value();
};

} // namespace doorsworth
