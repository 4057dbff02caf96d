#pragma once

#include <string>

namespace engine {

class AudioEngine;

// What AudioEngine tells its backend. The SDL backend pulls samples from its own audio
// thread through AudioEngine::Mix; the null backend advances the voices with the game loop
// and records what played.
class AudioBackend {
public:
    struct PlayRecord {
        std::string clip;
        std::string group;   // "" when the source has no output group
        float volume = 1.0f; // what is heard: source volume x scale x group gain
        float sourceVolume = 1.0f;
        float scale = 1.0f; // the one-shot's volume scale, 1 for Play
        float pan = 0.0f;   // -1 left .. 1 right
        bool loop = false;
        bool oneShot = false;
        long long frame = 0; // Time::FrameCount() at the start
    };

    virtual ~AudioBackend() = default;
    virtual std::string Name() const = 0;
    // True when the backend pulls samples itself; false when the frame loop must advance it.
    virtual bool PullsSamples() const = 0;
    virtual void OnPlay(const PlayRecord&) {}
};

} // namespace engine
