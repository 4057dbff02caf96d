#pragma once

#include "audio/BossAudioTable.h"
#include "boss/BossInfo.h"

#include "engine/audio/AudioClip.h"
#include "engine/data/DataError.h"
#include "engine/render/Sprite.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace doorsworth {

// The boss table, authored with the game's data (Bosses/BossResources): which boss waits at
// the end of which floor and what it needs, and Didoz's defeat sounds. The boss scene's
// controller keeps its own copy and publishes it as Main() while the scene exists; the side
// pictures of wide screens are filled into that copy at run time.
class BossResources {
public:
    using Sprites = std::vector<std::shared_ptr<const engine::Sprite>>;
    using Clips = std::vector<std::shared_ptr<const engine::AudioClip>>;

    // The boss scenes the game knows, by boss index: the achievements recognise the bosses by
    // these names.
    static constexpr std::array<const char*, 6> SCENE_NAMES{
        "Tutorial_Didoz_VS_Skull",   "BossFight_Didoz_VS_Knight",  "BossFight_Didoz_VS_Bear",
        "BossFight_Didoz_VS_Butler", "BossFight_Didoz_VS_Maestro", "BossFight_Didoz_VS_Twin"};
    static constexpr int MIN_STEPS = 2;
    static constexpr const char* BOSS_OBJECT = "BossObject";
    static constexpr const char* RESOURCE_KIND = "BossResources";

    // The table of the boss scene now open, or null. Non-owning: the boss scene's controller
    // owns it and clears it before it goes.
    static BossResources* Main();
    static void SetMain(BossResources* resources);

    // The boss of a level id: 0 the tutorial, 1 to 5 the floors; null for any other id.
    const BossInfo* GetLevelBossInfo(int levelID) const;
    // The fights in the order tutorial, floors 1 to 5, for the audio.
    BossAudioTable AudioTable() const;

    BossInfo TutorialBoss;
    BossInfo Level1Boss;
    BossInfo Level2Boss;
    BossInfo Level3Boss;
    BossInfo Level4Boss;
    BossInfo Level5Boss;
    Clips DidozDeathClips;
    Sprites WideExtension;

    // Reads a table from its text. Every problem goes to `errors` (file, line, field); a boss
    // whose entry is unusable keeps what could be read, so the fight falls back rather than
    // failing. Null only when the text is not a table at all. Never throws.
    static std::shared_ptr<BossResources> Parse(std::string_view text, const std::string& origin,
                                                std::vector<engine::DataError>& errors);
    // What the game data must hold beyond the table itself: each boss's scene with a
    // "BossObject" carrying a BossView whose poses cover the boss's steps. Reads the scenes and
    // pose files under the resources root.
    static void CheckAgainstScenes(std::string_view text, const std::string& origin,
                                   std::vector<engine::DataError>& errors);
    // The resource loader (kind "BossResources"), which logs the problems it finds.
    static void RegisterLoader();
};

} // namespace doorsworth
