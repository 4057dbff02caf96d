/*
 * Builds one sound set from the component's clips and source on Awake and plays its next clip on
 * request.
 */
#include "audio/PlayRandomSound.h"

#include "audio/ClipListField.h"

namespace doorsworth {

void PlayRandomSound::Awake() {
    sound.emplace(clips, source, 1.0f);
}

void PlayRandomSound::PlayNextRandomSound() {
    // A play request that comes before Awake finds no set and does nothing.
    if (sound) {
        sound->PlayNextRandomSound();
    }
}

void PlayRandomSound::Describe(engine::TypeBuilder<PlayRandomSound> type) {
    ClipListField(type, "clips", &PlayRandomSound::clips);
    type.Field("source", &PlayRandomSound::source)
        .Operation("PlayNextRandomSound", &PlayRandomSound::PlayNextRandomSound);
}

} // namespace doorsworth
