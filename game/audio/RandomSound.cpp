/*
 * Plays sounds by drawing the next clip from a shuffled bag and handing it to a weakly held audio
 * source, which is looked up again on each call, so nothing plays once it is gone.
 */
#include "audio/RandomSound.h"

#include "engine/platform/Log.h"

namespace doorsworth {

RandomSound::RandomSound(const Clips& clips, engine::Weak<engine::AudioSource> source,
                         float volumeScale)
    : bag_(clips), source_(source), volumeScale_(volumeScale) {}

void RandomSound::PlayNextRandomSound() {
    engine::AudioSource* source = source_.Get();
    if (bag_.Count() <= 0 || source == nullptr) {
        return;
    }
    source->PlayOneShot(bag_.PickNext(), volumeScale_);
}

void RandomSound::PlayNextRandomSoundAt(float pan) {
    engine::AudioSource* source = source_.Get();
    if (bag_.Count() <= 0 || source == nullptr) {
        return;
    }
    source->PlayOneShotAt(bag_.PickNext(), volumeScale_, pan);
}

// An empty set returns silently, while a missing source is logged. The bag is asked once per call,
// so one clip repeats until the next call, and volumeScale_ is not applied to it.
void RandomSound::PlayLoopingSound() {
    engine::AudioSource* source = source_.Get();
    if (bag_.Count() <= 0) {
        return;
    }
    if (source == nullptr) {
        engine::Log::Warning("RandomSound: a looping sound has no source to play on");
        return;
    }
    source->SetLoop(true);
    source->SetClip(bag_.PickNext());
    source->Play();
}

bool RandomSound::IsPlaying() const {
    const engine::AudioSource* source = source_.Get();
    return source != nullptr && source->isPlaying();
}

void RandomSound::ForceStop() {
    if (engine::AudioSource* source = source_.Get()) {
        source->Stop();
    }
}

} // namespace doorsworth
