#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>

namespace doorsworth {

// One boss, as authored in the boss table: its own scene (also the name the achievements
// know it by), the length of its sequence, which is also its full health, its picture on the
// health bar, the music of its fight and the index of its room's wide-screen side picture.
struct BossInfo {
    std::string SceneName;
    int NbSteps = 0;
    std::shared_ptr<const engine::Sprite> Icon;
    std::shared_ptr<const engine::AudioClip> MusicClip;
    int bossIndex = 0;
};

} // namespace doorsworth
