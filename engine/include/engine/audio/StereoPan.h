#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

// The gains a voice gets on each side for a pan from -1 (all left) through 0 (centre) to 1 (all
// right). Equal power: left² + right² is the same at every pan, so a sound keeps its loudness as
// it moves. Scaled so that the centre is unity on both sides, as an unpanned voice: a sound
// panned hard to one side is 3 dB up on that side.
struct StereoGains {
    float left = 1.0f;
    float right = 1.0f;

    static StereoGains EqualPower(float pan) {
        const float p = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
        if (p == 0.0f) {
            return {};
        }
        const float angle = (p + 1.0f) * std::numbers::pi_v<float> / 4.0f;
        return {std::numbers::sqrt2_v<float> * std::cos(angle),
                std::numbers::sqrt2_v<float> * std::sin(angle)};
    }
};

} // namespace engine
