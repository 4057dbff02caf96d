#include "audio/AudioWrongDoor.h"

#include "audio/AudioManager.h"
#include "core/GameEventManager.h"
#include "scene/RoomResources.h"

namespace doorsworth {

void AudioWrongDoor::Start() {
    if (audioClips.empty()) {
        if (const RoomResources* resources = RoomResources::Main()) {
            audioClips = resources->GenericWrongDoorAudioClips;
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
        sound->PlayNextRandomSound();
    }
}

} // namespace doorsworth
