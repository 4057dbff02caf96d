/*
 * Answers boss-fight events with a random sound from the matching set. Start subscribes the
 * handlers, InitAudio builds the sets from the clip lists, and Play passes over a set that has not
 * been built. OnDestroy ends the subscriptions and the scene listener.
 */
#include "audio/AudioBoss.h"

#include "audio/AudioManager.h"
#include "audio/BossAudioTable.h"
#include "core/GameEventManager.h"

#include "audio/ClipListField.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace doorsworth {

void AudioBoss::Start() {
    auto& hub = GameEventManager::Instance();
    connections_.Add(hub.OnBossFail.Subscribe(this, &AudioBoss::OnBossFail));
    connections_.Add(hub.OnBossHit.Subscribe(this, &AudioBoss::OnBossHit));
    connections_.Add(hub.OnBossIntro.Subscribe(this, &AudioBoss::OnBossIntro));
    connections_.Add(hub.OnDidozLastHitBoss.Subscribe(this, &AudioBoss::OnDidozLastHitBoss));
    connections_.Add(hub.OnDidozDeath.Subscribe(this, &AudioBoss::OnDidozDeath));
    // The callback holds a raw this, so OnDestroy has to remove it before the object goes. The
    // returned id is kept for that.
    loadedListener_ = engine::SceneManager::AddLoadedListener(
        [this](engine::Scene& scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

void AudioBoss::OnDestroy() {
    connections_.Clear();
    // Zero means no listener is registered. Setting it back makes a second call harmless.
    if (loadedListener_ != 0) {
        engine::SceneManager::RemoveListener(loadedListener_);
        loadedListener_ = 0;
    }
}

void AudioBoss::InitAudio() {
    // A weak handle, so the sets do not own the manager's source. Calling InitAudio again replaces
    // the sets with new ones.
    const engine::Weak<engine::AudioSource> source(AudioManager::Instance().SfxSource1());
    bossFail.emplace(BossFailAudioClips, source, 1.0f);
    bossHit.emplace(BossHitAudioClips, source, 1.0f);
    bossIntro.emplace(BossIntroAudioClips, source, 1.0f);
    bossLastHit.emplace(BossLastHitAudioClips, source, 1.0f);
    const BossAudioTable* table = BossAudioTable::Main();
    if (table == nullptr) {
        engine::Log::Warning("AudioBoss: no boss scene table; Didoz's defeat stays silent");
    }
    // These clips come from the boss table, not from this component's fields. Without a table the
    // set is made from an empty list, and the other four are unaffected.
    didozDeath.emplace(table != nullptr ? table->didozDeathClips : RandomSound::Clips{}, source,
                       1.0f);
}

void AudioBoss::Play(std::optional<RandomSound>& set) {
    if (set) {
        set->PlayNextRandomSound();
    }
}

// Neither the scene nor the load mode is looked at, so a load of any kind removes the component.
void AudioBoss::OnSceneLoaded(engine::Scene&, engine::LoadSceneMode) {
    engine::GameObject::Destroy(*this);
}

void AudioBoss::Describe(engine::TypeBuilder<AudioBoss> type) {
    ClipListField(type, "BossFailAudioClips", &AudioBoss::BossFailAudioClips);
    ClipListField(type, "BossHitAudioClips", &AudioBoss::BossHitAudioClips);
    ClipListField(type, "BossIntroAudioClips", &AudioBoss::BossIntroAudioClips);
    ClipListField(type, "BossLastHitAudioClips", &AudioBoss::BossLastHitAudioClips);
    type.Operation("InitAudio", &AudioBoss::InitAudio);
}

} // namespace doorsworth
