/*
 * Plays one sound from the figure's set when the fright event arrives, panned by the figure's own
 * position. Start settles which clips to use before it builds the set and subscribes.
 */
#include "audio/AudioWrongDoor.h"

#include "audio/AudioManager.h"
#include "audio/ClipListField.h"
#include "audio/RoomSounds.h"
#include "audio/SoundStage.h"
#include "core/GameEventManager.h"

namespace doorsworth {

void AudioWrongDoor::Start() {
    // The figure's own clips win. The generic ones are copied into the field, which stays empty
    // when no room sounds exist.
    if (audioClips.empty()) {
        if (const RoomSounds* sounds = RoomSounds::Current()) {
            audioClips = sounds->ClipList(RoomSounds::List::GenericWrongDoor);
        }
    }
    sound.emplace(audioClips, AudioManager::Instance().SfxSource1(), 1.0f);
    connections_.Add(
        GameEventManager::Instance().OnDidozAfraid.Subscribe(this, &AudioWrongDoor::OnDidozAfraid));
}

void AudioWrongDoor::OnDestroy() {
    connections_.Clear();
}

void AudioWrongDoor::OnDidozAfraid() {
    if (sound) {
        // From behind the door the figure stands in.
        sound->PlayNextRandomSoundAt(SoundStage::PanAt(Object().GetTransform().Position()));
    }
}

void AudioWrongDoor::Describe(engine::TypeBuilder<AudioWrongDoor> type) {
    ClipListField(type, "audioClips", &AudioWrongDoor::audioClips);
}

} // namespace doorsworth
