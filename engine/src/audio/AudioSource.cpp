#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioSource::SetVolume(float volume) {
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    AudioEngine::Instance().SetOwnerVolume(owner_, volume_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    AudioEngine::Instance().SetVoiceLoop(main_, loop);
}

void AudioSource::SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    group_ = std::move(group);
    AudioEngine::Instance().SetOwnerGroup(owner_, group_);
}

void AudioSource::Play() {
    AudioEngine& audio = AudioEngine::Instance();
    audio.StopVoice(main_);
    main_ = audio.Play(owner_, clip_, volume_, 1.0f, loop_, false, group_);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    const float scale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 0.0f;
    AudioEngine::Instance().Play(owner_, std::move(clip), volume_, scale, false, true, group_);
}

void AudioSource::Stop() {
    AudioEngine::Instance().StopOwner(owner_);
    main_ = 0;
}

bool AudioSource::isPlaying() const {
    return AudioEngine::Instance().IsOwnerPlaying(owner_);
}

void AudioSource::Awake() {
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

} // namespace engine
