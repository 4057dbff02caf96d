/*
 * Plays a footstep, panned to where Didoz is, whenever the event hub reports one. Start builds the
 * sound set and subscribes, the handler plays from that set, and the next scene load destroys the
 * component, whose OnDestroy undoes both registrations.
 */
#include "audio/AudioDidoz.h"

#include "audio/AudioManager.h"
#include "audio/RoomSounds.h"
#include "audio/SoundStage.h"
#include "core/GameEventManager.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace doorsworth {

void AudioDidoz::Start() {
    const RoomSounds* sounds = RoomSounds::Current();
    if (sounds == nullptr) {
        engine::Log::Warning("AudioDidoz: no room scene resources; footsteps stay silent");
    }
    // Without room sounds the set is still made, from an empty list, so the handler needs no
    // second case.
    footsteps.emplace(sounds != nullptr ? sounds->ClipList(RoomSounds::List::DidozFootsteps)
                                        : RoomSounds::Clips{},
                      AudioManager::Instance().SfxSource1(), 1.0f);
    connections_.Add(
        GameEventManager::Instance().OnDidozFootstep.Subscribe(this, &AudioDidoz::OnDidozFootstep));
    loadedListener_ = engine::SceneManager::AddLoadedListener(
        [this](engine::Scene& scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

void AudioDidoz::OnDestroy() {
    connections_.Clear();
    // Zero stands for no registration, as when Start has not run.
    if (loadedListener_ != 0) {
        engine::SceneManager::RemoveListener(loadedListener_);
        loadedListener_ = 0;
    }
}

void AudioDidoz::OnDidozFootstep() {
    if (footsteps) {
        footsteps->PlayNextRandomSoundAt(SoundStage::DidozPan()); // under him as he walks
    }
}

void AudioDidoz::OnSceneLoaded(engine::Scene&, engine::LoadSceneMode) {
    engine::GameObject::Destroy(*this);
}

} // namespace doorsworth
