#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"

#include <memory>
#include <string>

namespace engine {

// A speaker on an object: one clip it plays (looping or not) and any number of overlapping
// one-shots, all at the source's volume and routed to one mixer group. Changing the volume or
// the group acts at once on what is playing. Disabling or destroying the source silences it.
// Each voice has a stereo place: the clip follows the source's pan, a one-shot keeps the pan it
// was started with.
class AudioSource : public Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(TypeBuilder<AudioSource> type);

    std::shared_ptr<const AudioClip> Clip() const { return clip_; }
    // Takes effect at the next Play; what plays goes on.
    void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }

    float Volume() const { return volume_; }
    void SetVolume(float volume); // clamped to 0..1
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    // -1 (left) .. 0 (centre) .. 1 (right); moves the clip at once and places later one-shots.
    float StereoPan() const { return pan_; }
    void SetStereoPan(float pan);
    bool playOnAwake = false;

    std::shared_ptr<AudioMixerGroup> OutputAudioMixerGroup() const { return group_; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group);

    // Restarts the clip from its beginning (one-shots go on). Without a clip: nothing.
    void Play();
    // An extra voice of `clip` at volume x `volumeScale`, at the source's pan; earlier ones keep
    // playing.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    // The same, placed at `pan` whatever the source's pan.
    void PlayOneShotAt(std::shared_ptr<const AudioClip> clip, float volumeScale, float pan);
    // Silences the clip and every one-shot.
    void Stop();
    // The clip or any one-shot is still sounding.
    bool isPlaying() const;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<const AudioClip> clip_;
    std::shared_ptr<AudioMixerGroup> group_;
    float volume_ = 1.0f;
    float pan_ = 0.0f;
    bool loop_ = false;
    AudioEngine::OwnerId owner_ = AudioEngine::Instance().NewOwner();
    AudioEngine::VoiceId main_ = 0;
};

} // namespace engine
