#include "engine/audio/OutputLimiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace engine {
namespace {

constexpr int RATE = 48000;

// `seconds` of stereo, both sides from `wave(frame)`.
std::vector<float> Stereo(float seconds, const std::function<float(int)>& wave) {
    std::vector<float> out;
    for (int f = 0; f < static_cast<int>(seconds * RATE); ++f) {
        out.push_back(wave(f));
        out.push_back(wave(f));
    }
    return out;
}

float Sine(int frame, float amplitude, float hz = 440.0f) {
    return amplitude * std::sin(2.0f * 3.14159265f * hz * static_cast<float>(frame) / RATE);
}

float Peak(const std::vector<float>& s, std::size_t from = 0) {
    float peak = 0.0f;
    for (std::size_t i = from; i < s.size(); ++i) {
        peak = std::max(peak, std::fabs(s[i]));
    }
    return peak;
}

TEST(OutputLimiterTest, SignalsUnderTheThresholdPassBitForBit) {
    for (const float amplitude : {0.0f, 0.1f, 0.5f, 0.70f}) {
        OutputLimiter limiter(RATE);
        const auto in = Stereo(0.2f, [amplitude](int f) { return Sine(f, amplitude); });
        auto out = in;
        limiter.Process(out);
        EXPECT_EQ(out, in) << amplitude;
    }
}

TEST(OutputLimiterTest, NothingReachesTheCeilingHoweverLoudTheSum) {
    struct Case {
        const char* what;
        std::function<float(int)> wave;
    };
    const Case cases[] = {
        {"full-scale square", [](int f) { return (f / 50) % 2 ? 1.0f : -1.0f; }},
        {"sine four times over", [](int f) { return Sine(f, 4.0f); }},
        {"silence, then a jump to twice full scale", [](int f) { return f < 4800 ? 0.0f : 2.0f; }},
        {"a scare on top of music",
         [](int f) { return Sine(f, 0.4f, 220.0f) + (f > 9600 ? Sine(f, 1.0f, 97.0f) : 0.0f); }},
    };
    for (const Case& c : cases) {
        OutputLimiter limiter(RATE);
        auto out = Stereo(0.5f, c.wave);
        limiter.Process(out);
        EXPECT_LT(Peak(out), limiter.Ceiling()) << c.what;
        EXPECT_LT(limiter.Ceiling(), 1.0f);
        // Once the rider has caught up the peaks sit near the threshold (-3 dBFS), not squashed
        // on the knee: only a new, higher crest gets a little into it while the cut eases in.
        EXPECT_LT(Peak(out, out.size() / 2), 0.76f) << c.what;
    }
}

TEST(OutputLimiterTest, TheGainMovesInSmallStepsAndComesBackAfterTheLoudPart) {
    OutputLimiter limiter(RATE);
    auto loud = Stereo(0.3f, [](int f) { return Sine(f, 2.0f); });
    float before = limiter.Gain();
    float largestStep = 0.0f;
    for (std::size_t i = 0; i < loud.size(); i += 2) {
        limiter.Process(std::span<float>(loud).subspan(i, 2));
        largestStep = std::max(largestStep, std::fabs(limiter.Gain() - before));
        before = limiter.Gain();
    }
    EXPECT_LT(limiter.Gain(), 0.4f);
    EXPECT_LT(largestStep, 0.02f); // no jumps: a step would be heard as a click
    const auto quiet = Stereo(1.5f, [](int f) { return Sine(f, 0.3f); });
    auto out = quiet;
    limiter.Process(out);
    EXPECT_EQ(limiter.Gain(), 1.0f);
    EXPECT_EQ(std::vector<float>(out.end() - 1000, out.end()),
              std::vector<float>(quiet.end() - 1000, quiet.end()));
}

} // namespace
} // namespace engine
