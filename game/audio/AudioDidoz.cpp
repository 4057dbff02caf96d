#include "audio/AudioDidoz.h"

#include "audio/AudioManager.h"
#include "core/GameEventManager.h"
#include "scene/RoomResources.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace doorsworth {

void AudioDidoz::Start() {
    const RoomResources* resources = RoomResources::Main();
    if (resources == nullptr) {
        engine::Log::Warning("AudioDidoz: no room scene resources; footsteps stay silent");
    }
    footsteps.emplace(resources != nullptr ? resources->DidozFootstepsAudioClips
                                           : RoomResources::Clips{},
                      AudioManager::Instance().SfxSource1(), 1.0f);
    connections_.Add(
        GameEventManager::Instance().OnDidozFootstep.Subscribe(this, &AudioDidoz::OnDidozFootstep));
    loadedListener_ = engine::SceneManager::AddLoadedListener(
        [this](engine::Scene& scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

void AudioDidoz::OnDestroy() {
    connections_.Clear();
    if (loadedListener_ != 0) {
        engine::SceneManager::RemoveListener(loadedListener_);
        loadedListener_ = 0;
    }
}

void AudioDidoz::OnDidozFootstep() {
    if (footsteps) {
        footsteps->PlayNextRandomSound();
    }
}

void AudioDidoz::OnSceneLoaded(engine::Scene&, engine::LoadSceneMode) {
    engine::GameObject::Destroy(*this);
}

} // namespace doorsworth
