#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A decoded sound, held in the mixing format (MIX_RATE Hz, stereo, interleaved float samples)
// so that playing it costs no conversion. Immutable once made; shared by every source and
// voice that plays it, and by the resource cache.
class AudioClip {
public:
    static constexpr int MIX_RATE = 48000;
    static constexpr int MIX_CHANNELS = 2;

    // Converts interleaved float samples of any rate and channel count (1 or more; channels
    // beyond two are dropped) into the mixing format. Null, with a log line, for a rate or
    // channel count below 1.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, int sampleRate, int channels,
                                                  std::span<const float> interleaved);

    const std::string& Name() const { return name_; }
    // Frames: one left and one right sample each.
    std::size_t Frames() const { return samples_.size() / MIX_CHANNELS; }
    float Length() const { return static_cast<float>(Frames()) / MIX_RATE; }
    const std::vector<float>& Samples() const { return samples_; }

private:
    AudioClip(std::string name, std::vector<float> samples)
        : name_(std::move(name)), samples_(std::move(samples)) {}

    std::string name_;
    std::vector<float> samples_;
};

} // namespace engine
