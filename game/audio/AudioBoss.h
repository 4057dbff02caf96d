#pragma once

#include "audio/RandomSound.h"
#include "core/EventConnection.h"

#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/scene/SceneManager.h"

#include <optional>

namespace doorsworth {

// The sounds of a boss fight, on the boss view of a boss's own scene. Its sets are made by
// InitAudio(), which the boss fight calls once the boss's scene is in place; until then the
// fight's events play nothing. Removes itself at the next scene load.
class AudioBoss : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<AudioBoss> type);

    void Start() override;
    void OnDestroy() override;
    void InitAudio();

    // Editor data.
    RandomSound::Clips BossFailAudioClips;
    RandomSound::Clips BossHitAudioClips;
    RandomSound::Clips BossIntroAudioClips;
    RandomSound::Clips BossLastHitAudioClips;

private:
    static void Play(std::optional<RandomSound>& set);
    void OnBossFail() { Play(bossFail); }
    void OnBossHit() { Play(bossHit); }
    void OnBossIntro() { Play(bossIntro); }
    void OnDidozLastHitBoss() { Play(bossLastHit); }
    void OnDidozDeath() { Play(didozDeath); }
    void OnSceneLoaded(engine::Scene&, engine::LoadSceneMode);

    std::optional<RandomSound> bossFail;
    std::optional<RandomSound> bossHit;
    std::optional<RandomSound> bossIntro;
    std::optional<RandomSound> bossLastHit;
    std::optional<RandomSound> didozDeath;
    int loadedListener_ = 0;
    // Last, so the entries go before anything their handlers use.
    EventConnections connections_;
};

} // namespace doorsworth
