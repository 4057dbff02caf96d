#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/OutputLimiter.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace engine {

class NullAudioBackend;

// Every sound that plays is a voice here: a clip, where it has got to, its source's volume,
// a scale, a stereo pan and an output group. The sum of the voices is the master bus, which
// ends in a limiter (OutputLimiter): the output never reaches full scale. Sources (AudioSource) own
// their voices through an owner id. Main-thread calls change voices; Mix runs on the device's audio
// thread and adds every voice into the output; one mutex, held briefly, keeps the two apart.
class AudioEngine {
public:
    using VoiceId = std::uint64_t;
    using OwnerId = std::uint64_t;

    // The current engine context's, which owns it.
    static AudioEngine& Instance();
    ~AudioEngine();

    // Installs a backend; null puts back a fresh null backend. The previous one is destroyed.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& Backend() { return *backend_; }
    // The null backend in use, or null when a device backend is installed.
    NullAudioBackend* Recorder();

    OwnerId NewOwner() { return ++lastOwner_; }

    // Starts a voice; 0 when there is no clip (or it is empty). `volume` is the owner's
    // volume, which SetOwnerVolume changes live; `scale` stays with the voice. `pan` places it
    // from -1 (left) to 1 (right), equal power (StereoGains).
    VoiceId Play(OwnerId owner, std::shared_ptr<const AudioClip> clip, float volume, float scale,
                 bool loop, bool oneShot, std::shared_ptr<const AudioMixerGroup> group,
                 float pan = 0.0f);
    void StopVoice(VoiceId voice);
    void SetVoicePan(VoiceId voice, float pan);
    void StopOwner(OwnerId owner);
    void SetOwnerVolume(OwnerId owner, float volume);
    void SetOwnerGroup(OwnerId owner, std::shared_ptr<const AudioMixerGroup> group);
    void SetVoiceLoop(VoiceId voice, bool loop);
    bool IsVoicePlaying(VoiceId voice);
    bool IsOwnerPlaying(OwnerId owner);
    int VoiceCount();

    // Adds every voice into `out` (interleaved stereo at AudioClip::MIX_RATE, cleared first),
    // limits the sum and retires the voices that ended. Any thread.
    void Mix(std::span<float> out);
    // With a backend that does not pull samples, advances the voices by `unscaledDeltaTime`
    // seconds. The engine's real clock (Time's unscaled time) is also followed by itself: every
    // query first catches up with the time that passed since the last one, so voices end after
    // their length in the headless harness with no system calling this.
    void Update(float unscaledDeltaTime);
    // Stops everything and puts back the null backend (tests).
    void Reset();

private:
    AudioEngine();

    struct Voice {
        VoiceId id;
        OwnerId owner;
        std::shared_ptr<const AudioClip> clip;
        std::shared_ptr<const AudioMixerGroup> group;
        std::size_t frame = 0;
        float volume = 1.0f;
        float scale = 1.0f;
        float pan = 0.0f;
        bool loop = false;
        std::unique_ptr<AudioClip::Cursor> cursor; // used under the mutex only
    };

    void MixLocked(std::span<float> out);
    void AdvanceLocked(std::size_t frames);
    void FollowClockLocked();
    void RecordLocked(std::size_t frames);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::unique_ptr<AudioBackend> backend_;
    OutputLimiter limiter_{AudioClip::MIX_RATE};
    std::vector<float> recordBuffer_; // the null backend's output, a block at a time
    double pendingFrames_ = 0.0;
    double lastClock_ = -1.0; // Time::UnscaledTimeSinceStart() at the last catch-up
    VoiceId lastVoice_ = 0;
    OwnerId lastOwner_ = 0;
};

} // namespace engine
