/*
 * Turns a component's sound settings into calls on the shared AudioEngine. Volume and mixer group
 * are pushed by owner_, loop and pan by main_, the handle of the voice Play started last.
 * One-shots go out under the same owner_ but their handles are not kept, so later loop or pan
 * changes are not sent to them. Awake may start playback; OnDisable and OnDestroy both end it
 * through Stop.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioResources.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioSource::SetVolume(float volume) {
    // std::clamp would hand NaN on unchanged, so anything not finite becomes 0 first: 1.7 gives 1,
    // but infinity gives 0.
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    AudioEngine::Instance().SetOwnerVolume(owner_, volume_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    AudioEngine::Instance().SetVoiceLoop(main_, loop);
}

void AudioSource::SetStereoPan(float pan) {
    pan_ = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    AudioEngine::Instance().SetVoicePan(main_, pan_);
}

void AudioSource::SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    group_ = std::move(group);
    AudioEngine::Instance().SetOwnerGroup(owner_, group_);
}

void AudioSource::Play() {
    AudioEngine& audio = AudioEngine::Instance();
    // main_ is about to be overwritten, and with it the only handle kept on the previous voice, so
    // that voice is stopped first.
    audio.StopVoice(main_);
    main_ = audio.Play(owner_, clip_, volume_, 1.0f, loop_, false, group_, pan_);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    PlayOneShotAt(std::move(clip), volumeScale, pan_);
}

void AudioSource::PlayOneShotAt(std::shared_ptr<const AudioClip> clip, float volumeScale,
                                float pan) {
    // No upper bound here, unlike the volume: 2.5 is passed on as it is, while -1 and NaN become
    // 0.
    const float scale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 0.0f;
    AudioEngine::Instance().Play(owner_, std::move(clip), volume_, scale, false, true, group_, pan);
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

namespace {

// "Audio/MasterMixer/SFX": the mixer at Audio/MasterMixer, its group SFX.
void SetOutput(AudioSource& source, const std::string& output) {
    if (output.empty()) {
        source.SetOutputAudioMixerGroup(nullptr);
        return;
    }
    const auto slash = output.rfind('/');
    // A name without a slash, such as "SFX", gives no mixer, and the null check below then skips
    // the substr that relies on a found slash.
    std::shared_ptr<AudioMixer> mixer =
        slash == std::string::npos ? nullptr : AudioResources::Mixer(output.substr(0, slash));
    std::shared_ptr<AudioMixerGroup> group =
        mixer ? mixer->FindGroup(output.substr(slash + 1)) : nullptr;
    if (!group) {
        Log::Error("Audio: no mixer group at \"" + output + "\"");
    }
    // A failed lookup arrives here as null and replaces whatever group was set before.
    source.SetOutputAudioMixerGroup(group);
}

} // namespace

void AudioSource::Describe(TypeBuilder<AudioSource> type) {
    type.Asset(
            "clip", "AudioClip",
            [](AudioSource& s, const std::string& path) { s.SetClip(AudioResources::Clip(path)); })
        .Property<float>(
            "volume", [](const AudioSource& s) { return s.Volume(); },
            [](AudioSource& s, float v) { s.SetVolume(v); })
        .Property<bool>(
            "loop", [](const AudioSource& s) { return s.Loop(); },
            [](AudioSource& s, bool l) { s.SetLoop(l); })
        .Property<float>(
            "panStereo", [](const AudioSource& s) { return s.StereoPan(); },
            [](AudioSource& s, float p) { s.SetStereoPan(p); })
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Property<std::string>("output", {}, SetOutput)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop);
}

} // namespace engine
