/*
 * Plays single clips and pooled sets through one source, which ResolveSource settles before each
 * play. Clips go straight to that source, while pools go through a RandomSound made on first use.
 */
#include "audio/SoundPlayer.h"

#include "audio/AudioManager.h"

#include "audio/ClipListField.h"
#include "engine/audio/AudioResources.h"
#include "engine/platform/Log.h"

namespace doorsworth {

engine::AudioSource* SoundPlayer::ResolveSource() {
    // The fallback is written into the source field itself, so later plays and the pool sets use
    // it too.
    if (!source) {
        source = AudioManager::Instance().SfxSource1();
    }
    return source.Get();
}

void SoundPlayer::PlaySound(std::shared_ptr<const engine::AudioClip> soundClip) {
    if (engine::AudioSource* target = ResolveSource()) {
        target->PlayOneShot(std::move(soundClip), 1.0f);
    }
}

void SoundPlayer::PlaySoundAtPath(const std::string& clipPath) {
    auto clip = engine::AudioResources::Clip(clipPath);
    if (!clip) {
        engine::Log::Warning("SoundPlayer: no clip at \"" + clipPath + "\"");
        return;
    }
    PlaySound(std::move(clip));
}

void SoundPlayer::PlayFromPool(const RandomSound::Clips& pool, std::optional<RandomSound>& set) {
    // Called for its effect on source, not its result. A new set takes its own copy of the handle,
    // so the fallback has to be in place before the set is made; a set built on an empty handle
    // would stay silent.
    ResolveSource();
    if (!set) {
        set.emplace(pool, source, 1.0f);
    }
    set->PlayNextRandomSound();
}

void SoundPlayer::Describe(engine::TypeBuilder<SoundPlayer> type) {
    type.Field("source", &SoundPlayer::source);
    ClipListField(type, "soundPool1", &SoundPlayer::soundPool1);
    ClipListField(type, "soundPool2", &SoundPlayer::soundPool2);
    ClipListField(type, "soundPool3", &SoundPlayer::soundPool3);
    type.Operation<const std::string&>("PlaySound", &SoundPlayer::PlaySoundAtPath)
        .Operation("PlayRandomSoundFromPool1", &SoundPlayer::PlayRandomSoundFromPool1)
        .Operation("PlayRandomSoundFromPool2", &SoundPlayer::PlayRandomSoundFromPool2)
        .Operation("PlayRandomSoundFromPool3", &SoundPlayer::PlayRandomSoundFromPool3);
}

} // namespace doorsworth
