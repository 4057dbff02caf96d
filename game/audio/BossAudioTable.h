#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>
#include <vector>

namespace doorsworth {

// What the audio needs from the boss scene's resource table: each fight's own scene with its
// music, and Didoz's defeat sounds. The boss scene fills one from its table and publishes it
// while the scene exists, so that the audio does not depend on the boss code.
struct BossAudioTable {
    struct Fight {
        std::string sceneName;
        std::shared_ptr<const engine::AudioClip> musicClip;
    };

    // The fights in the order tutorial, floors 1 to 5; the music looks them up in this order.
    std::vector<Fight> fights;
    std::vector<std::shared_ptr<const engine::AudioClip>> didozDeathClips;

    // The index in `fights` of the last boss, whose music is not faded when its scenes go.
    static constexpr std::size_t LAST_BOSS = 5;

    // The table of the boss scene now open, or null. Non-owning: the boss scene owns it and
    // clears it (SetMain(nullptr)) before it goes.
    static const BossAudioTable* Main();
    static void SetMain(const BossAudioTable* table);
};

} // namespace doorsworth
