#pragma once

#include <atomic>
#include <string>

namespace engine {

class AudioMixer;

// A bus of a mixer: every source routed to it is scaled by its volume and by its parents'.
// Owned by its AudioMixer; hand it around as the shared_ptr the mixer gives out, which keeps
// the mixer alive. The volume is read by the audio thread, hence atomic.
class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, const AudioMixerGroup* parent)
        : name_(std::move(name)), parent_(parent) {}

    const std::string& Name() const { return name_; }
    const AudioMixerGroup* Parent() const { return parent_; }

    float VolumeDecibels() const { return volumeDb_.load(std::memory_order_relaxed); }
    void SetVolumeDecibels(float db) { volumeDb_.store(db, std::memory_order_relaxed); }

    // This group's gain times every parent's, as a linear factor.
    float EffectiveGain() const;

private:
    std::string name_;
    const AudioMixerGroup* parent_; // same mixer, lives as long as this group
    std::atomic<float> volumeDb_{0.0f};
};

} // namespace engine
