#include "audio/AudioWrongDoor.h"

#include "audio/AudioManager.h"
#include "audio/ClipListField.h"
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

void AudioWrongDoor::Describe(engine::TypeBuilder<AudioWrongDoor> type) {
    ClipListField(type, "audioClips", &AudioWrongDoor::audioClips);
}

} // namespace doorsworth
