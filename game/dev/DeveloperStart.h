#pragma once

#include "core/GameType.h"

#include <optional>
#include <string_view>

namespace doorsworth {

// Opens the room scene straight from the environment, set up the way the menus will set it up,
// so a developer can play a floor or a mode without going through them:
//
//   DOORSWORTH_START_SCENE=Game
//   DOORSWORTH_MODE=campaign | infinite | challenge1 | challenge3 | challenge5
//   DOORSWORTH_LEVEL=1 … 5 | 99        (campaign only; default: the profile's current level)
//
//   DOORSWORTH_START_SCENE=Boss  with DOORSWORTH_LEVEL=0 … 5 (0 the tutorial boss; default: the
//                                profile's level): that floor's boss fight
//   DOORSWORTH_START_SCENE=Tutorial: the instructions, then the tutorial boss
//
// The campaign takes the profile the game would take (the last used one, else the first empty
// one); the infinite mode continues the stored run or starts one; a challenge starts one of that
// many minutes. A value it does not know is logged and the default used (the campaign, the
// profile's level).
class DeveloperStart {
public:
    static constexpr const char* SCENE_VARIABLE = "DOORSWORTH_START_SCENE";
    static constexpr const char* MODE_VARIABLE = "DOORSWORTH_MODE";
    static constexpr const char* LEVEL_VARIABLE = "DOORSWORTH_LEVEL";

    struct Choice {
        GameType mode = GameType::CampaignMode;
        // A campaign level to play instead of the profile's own.
        std::optional<int> level;
    };

    // Reads the environment; sets the progression up when the start scene is "Game", "Boss" or
    // "Tutorial".
    // Call it once the game's components are registered and before the first scene loads.
    // True when it set a game up.
    static bool ApplyFromEnvironment();

    // The choice the two texts name; empty texts mean "not given".
    static Choice Parse(std::string_view mode, std::string_view level);

    // Sets GameProgression up for the choice; the room scene then builds its game from it.
    static void Apply(const Choice& choice);

    // A boss level 0 to 5 from its text; empty (with a log line for a bad one) otherwise.
    static std::optional<int> ParseBossLevel(std::string_view level);
    // The campaign profile standing at the boss of `level` (default: its own level).
    static void ApplyBoss(std::optional<int> level);
    // The campaign profile at the tutorial, level 0.
    static void ApplyTutorial();
};

} // namespace doorsworth
