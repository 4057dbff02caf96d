/*
 * Plays a decoration's clips as a loop on the shared first effect source from Start until the
 * component is destroyed.
 */
#include "audio/AudioDecoration.h"

#include "audio/AudioManager.h"
#include "audio/ClipListField.h"

namespace doorsworth {

void AudioDecoration::Start() {
    if (audioClips.empty()) {
        return;
    }
    sound.emplace(audioClips, AudioManager::Instance().SfxSource1(), 1.0f);
    sound->PlayLoopingSound();
}

// The source belongs to the audio object and outlives the decoration, so the loop must be stopped
// here.
void AudioDecoration::OnDestroy() {
    if (sound) {
        sound->ForceStop();
    }
}

void AudioDecoration::Describe(engine::TypeBuilder<AudioDecoration> type) {
    ClipListField(type, "audioClips", &AudioDecoration::audioClips);
}

} // namespace doorsworth
