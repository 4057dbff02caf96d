#include "engine/audio/AudioClip.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Below this no real recording exists; a header that claims it is broken, and resampling it
// to the mix rate would ask for tens of gigabytes.
constexpr int MIN_SAMPLE_RATE = 1000;
} // namespace

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int sampleRate, int channels,
                                                  std::span<const float> interleaved) {
    if (sampleRate < MIN_SAMPLE_RATE || channels < 1) {
        Log::Error("Audio: " + name + " has no valid sample rate or channel count");
        return nullptr;
    }
    const std::size_t inFrames = interleaved.size() / static_cast<std::size_t>(channels);
    auto sample = [&](std::size_t frame, int channel) {
        const int c = std::min(channel, channels - 1); // mono feeds both sides
        return interleaved[frame * static_cast<std::size_t>(channels) +
                           static_cast<std::size_t>(c)];
    };

    std::vector<float> out;
    if (sampleRate == MIX_RATE) {
        out.resize(inFrames * MIX_CHANNELS);
        for (std::size_t f = 0; f < inFrames; ++f) {
            out[f * 2] = sample(f, 0);
            out[f * 2 + 1] = sample(f, 1);
        }
    } else if (inFrames > 0) {
        // Linear interpolation: plenty for effects and music at these rates.
        const double step = static_cast<double>(sampleRate) / MIX_RATE;
        const auto outFrames =
            static_cast<std::size_t>(std::floor(static_cast<double>(inFrames) / step));
        out.resize(outFrames * MIX_CHANNELS);
        for (std::size_t f = 0; f < outFrames; ++f) {
            const double at = static_cast<double>(f) * step;
            const auto i = static_cast<std::size_t>(at);
            const std::size_t j = std::min(i + 1, inFrames - 1);
            const auto t = static_cast<float>(at - static_cast<double>(i));
            for (int c = 0; c < MIX_CHANNELS; ++c) {
                out[f * 2 + static_cast<std::size_t>(c)] =
                    sample(i, c) + (sample(j, c) - sample(i, c)) * t;
            }
        }
    }
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(out)));
}

} // namespace engine
