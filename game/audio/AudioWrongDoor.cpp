#include "audio/AudioWrongDoor.h"

#include "audio/AudioManager.h"
#include "audio/RoomSounds.h"
#include "core/GameEventManager.h"

namespace doorsworth {

void AudioWrongDoor::Start() {
    if (audioClips.empty()) {
        if (const RoomSounds* sounds = RoomSounds::Current()) {
            audioClips = sounds->ClipList(RoomSounds::List::GenericWrongDoor);
        }
    }
    sound.emplace(audioClips, AudioManager::Instance().SfxSource1(), 1.0f);
    GameEventManager::Instance().OnDidozAfraid.Subscribe(this, &AudioWrongDoor::OnDidozAfraid);
}

void AudioWrongDoor::OnDestroy() {
    GameEventManager::Instance().OnDidozAfraid.Unsubscribe(this, &AudioWrongDoor::OnDidozAfraid);
}

void AudioWrongDoor::OnDidozAfraid() {
    if (sound) {
        sound->PlayNextRandomSound();
    }
}

} // namespace doorsworth
