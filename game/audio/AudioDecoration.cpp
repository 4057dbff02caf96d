#include "audio/AudioDecoration.h"

#include "audio/AudioManager.h"

namespace doorsworth {

void AudioDecoration::Start() {
    if (audioClips.empty()) {
        return;
    }
    sound.emplace(audioClips, AudioManager::Instance().SfxSource1(), 1.0f);
    sound->PlayLoopingSound();
}

void AudioDecoration::OnDestroy() {
    if (sound) {
        sound->ForceStop();
    }
}

} // namespace doorsworth
