#include "audio/PlayRandomSound.h"

namespace doorsworth {

void PlayRandomSound::Awake() {
    sound.emplace(clips, source, 1.0f);
}

void PlayRandomSound::PlayNextRandomSound() {
    if (sound) {
        sound->PlayNextRandomSound();
    }
}

} // namespace doorsworth
