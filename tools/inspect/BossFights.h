#pragma once

#include "core/Step.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace doorsworth::inspect {

// The boss of each level as the game data holds it (Bosses/BossResources): its scene and the
// length of its sequence, level 0 (the tutorial) first.
struct BossFights {
    struct Fight {
        std::string SceneName;
        int NbSteps = 0;
    };
    std::vector<Fight> levels;

    // The table of an assets folder; none when the folder has none, or, with the reason in
    // `error`, when it cannot be read.
    static std::optional<BossFights> Read(const std::filesystem::path& assetsFolder,
                                          std::string& error);
    // The hidden sequence a profile's seed gives the boss of `levelID`, as the fight draws it.
    static std::vector<Step> Sequence(const Fight& fight, int seed, int levelID);
};

} // namespace doorsworth::inspect
