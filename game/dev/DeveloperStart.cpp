/*
 * Puts the shared GameProgression into the state that a developer asks for through environment
 * variables. ApplyFromEnvironment chooses by scene between a boss fight, the tutorial and the
 * normal game. Parse and ParseBossLevel only turn text into values, answering bad input with a
 * warning and a fallback, while the Apply methods change the progression. Campaign, boss and
 * tutorial starts first load the profile given by CampaignProfile and then adjust its level.
 */
#include "dev/DeveloperStart.h"

#include "core/Constants.h"
#include "model/GameProgression.h"

#include "engine/platform/Log.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <string>
#include <utility>

namespace doorsworth {

namespace {

// Names are matched exactly, case included. The warning in Parse spells out the same names, so a
// new row needs a change there too.
constexpr std::array<std::pair<std::string_view, GameType>, 5> MODES{{
    {"campaign", GameType::CampaignMode},
    {"infinite", GameType::InfiniteMode},
    {"challenge1", GameType::Challenge1Min},
    {"challenge3", GameType::Challenge3Min},
    {"challenge5", GameType::Challenge5Min},
}};

// An unset variable reads as empty, so the parsers treat unset and set to nothing alike. The view
// points into the environment's own storage and holds only until that variable is changed.
std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

// The tutorial's id is not among these, which is how Apply notices a profile that still stands at
// the tutorial.
bool IsCampaignLevel(int id) {
    return (id >= Constants::FIRST_LEVEL_ID && id <= Constants::NB_LEVELS) ||
           id == Constants::SUPER_LEVEL_ID;
}

// The default covers the five-minute mode, but also any mode that is not a challenge, so call it
// for challenge modes only, as Apply does.
int ChallengeMinutes(GameType mode) {
    switch (mode) {
    case GameType::Challenge1Min:
        return 1;
    case GameType::Challenge3Min:
        return 3;
    default:
        return 5;
    }
}

// The profile the campaign menu would open: the last used one, else the first empty one, else
// (all ten taken) the first.
int CampaignProfile(const GameProgression& progression) {
    int index = progression.GetLastUsedProfile();
    if (index == GameProgression::NO_PROFILE_ID) {
        index = progression.GetFirstEmptyProfile();
    }
    if (index == GameProgression::NO_PROFILE_ID) {
        index = progression.GetFirstUsedProfile();
    }
    return index;
}

} // namespace

// The mode is settled first, because a level counts only for the campaign. An unknown mode leaves
// the choice at its default mode, and the level is still read under that mode.
DeveloperStart::Choice DeveloperStart::Parse(std::string_view mode, std::string_view level) {
    Choice choice;
    if (!mode.empty()) {
        bool known = false;
        for (const auto& [name, type] : MODES) {
            if (mode == name) {
                choice.mode = type;
                known = true;
            }
        }
        if (!known) {
            engine::Log::Warning(std::string("DeveloperStart: ") + MODE_VARIABLE + "='" +
                                 std::string(mode) +
                                 "' is not campaign, infinite, challenge1, challenge3 or "
                                 "challenge5; playing the campaign");
        }
    }
    if (level.empty()) {
        return choice;
    }
    if (choice.mode != GameType::CampaignMode) {
        engine::Log::Warning(std::string("DeveloperStart: ") + LEVEL_VARIABLE +
                             " is for the campaign only; ignored");
        return choice;
    }
    int id = 0;
    const auto [end, error] = std::from_chars(level.data(), level.data() + level.size(), id);
    // from_chars stops at the first character that is not part of the number, so "3x" yields 3
    // with end at the "x"; comparing end with the end of the text rejects it. Leading spaces, a
    // plus sign and numbers too large for int are rejected through the error code.
    if (error != std::errc() || end != level.data() + level.size() || !IsCampaignLevel(id)) {
        engine::Log::Warning(std::string("DeveloperStart: ") + LEVEL_VARIABLE + "='" +
                             std::string(level) +
                             "' is not 1 to 5 or 99; playing the profile's current level");
        return choice;
    }
    choice.level = id;
    return choice;
}

void DeveloperStart::Apply(const Choice& choice) {
    GameProgression& progression = GameProgression::Instance();
    switch (choice.mode) {
    case GameType::CampaignMode: {
        // Loading comes before the info is taken, since the level changes below are meant for the
        // loaded profile.
        progression.LoadProgression(CampaignProfile(progression));
        GameInfo& info = progression.CurrentGameInfo();
        // A requested level wins even when the profile stands at the tutorial; Progress is then
        // not called.
        if (choice.level) {
            info.ForceLevel(*choice.level);
        } else if (!IsCampaignLevel(info.CurrentLevelId)) {
            // The tutorial has a scene of its own: step past it as beating its boss does, so
            // the first floor is also the furthest one reached.
            engine::Log::Plain("DeveloperStart: profile " +
                               std::to_string(progression.CurrentProfileIndex()) +
                               " stands at the tutorial; playing floor 1");
            info.Progress();
        }
        engine::Log::Plain("DeveloperStart: campaign, profile " +
                           std::to_string(progression.CurrentProfileIndex()) + ", level " +
                           std::to_string(info.CurrentLevelId));
        break;
    }
    case GameType::InfiniteMode: {
        // Asked before loading and kept, so the log line tells what was found beforehand. The load
        // call gets the opposite value: true asks for a new run when none is stored.
        const bool stored = progression.InfiniteProgressionExists();
        progression.LoadInfiniteModeProgression(!stored);
        engine::Log::Plain(stored ? "DeveloperStart: infinite, the stored run"
                                  : "DeveloperStart: infinite, a new run");
        break;
    }
    case GameType::Challenge1Min:
    case GameType::Challenge3Min:
    case GameType::Challenge5Min: {
        const int minutes = ChallengeMinutes(choice.mode);
        // The start call takes no minutes, so the allotted time is put into the current info
        // before it.
        progression.CurrentGameInfo().ChallengeModeAllottedTime = minutes;
        progression.StartChallengeModeProgression();
        engine::Log::Plain("DeveloperStart: a challenge of " + std::to_string(minutes) + " minute" +
                           (minutes == 1 ? "" : "s"));
        break;
    }
    }
}

// Unlike Parse, this accepts the tutorial's level 0, which has a boss, and rejects the super level
// 99. An empty text gives no level without a warning, as leaving the variable out is a normal
// choice.
std::optional<int> DeveloperStart::ParseBossLevel(std::string_view level) {
    if (level.empty()) {
        return std::nullopt;
    }
    int id = 0;
    const auto [end, error] = std::from_chars(level.data(), level.data() + level.size(), id);
    if (error != std::errc() || end != level.data() + level.size() ||
        id < Constants::TUTORIAL_LEVEL_ID || id > Constants::NB_LEVELS) {
        engine::Log::Warning(std::string("DeveloperStart: ") + LEVEL_VARIABLE + "='" +
                             std::string(level) +
                             "' is not a boss level 0 to 5; fighting the profile's boss");
        return std::nullopt;
    }
    return id;
}

// Without a requested level the profile's own is kept if it lies between the tutorial and the last
// normal level. Any other, such as the super level, is replaced by the first level, so the range
// matches the one ParseBossLevel accepts.
void DeveloperStart::ApplyBoss(std::optional<int> level) {
    GameProgression& progression = GameProgression::Instance();
    progression.LoadProgression(CampaignProfile(progression));
    GameInfo& info = progression.CurrentGameInfo();
    if (level) {
        info.ForceLevel(*level);
    } else if (info.CurrentLevelId < Constants::TUTORIAL_LEVEL_ID ||
               info.CurrentLevelId > Constants::NB_LEVELS) {
        info.ForceLevel(Constants::FIRST_LEVEL_ID);
    }
    engine::Log::Plain("DeveloperStart: boss of level " + std::to_string(info.CurrentLevelId) +
                       ", profile " + std::to_string(progression.CurrentProfileIndex()));
}

void DeveloperStart::ApplyTutorial() {
    GameProgression& progression = GameProgression::Instance();
    progression.LoadProgression(CampaignProfile(progression));
    // Forced whatever level the profile had reached, so the tutorial can be started from an
    // advanced profile as well.
    progression.CurrentGameInfo().ForceLevel(Constants::TUTORIAL_LEVEL_ID);
    engine::Log::Plain("DeveloperStart: the tutorial, profile " +
                       std::to_string(progression.CurrentProfileIndex()));
}

// True means that the scene was one of the three and the progression has been set up; false means
// that nothing was loaded or changed. The level variable is read for the boss fight and the game,
// the mode variable for the game alone.
bool DeveloperStart::ApplyFromEnvironment() {
    const std::string_view scene = Variable(SCENE_VARIABLE);
    if (scene == Constants::SceneBossFight) {
        ApplyBoss(ParseBossLevel(Variable(LEVEL_VARIABLE)));
        return true;
    }
    if (scene == Constants::SceneTutorial) {
        ApplyTutorial();
        return true;
    }
    if (scene != Constants::SceneGame) {
        return false;
    }
    Apply(Parse(Variable(MODE_VARIABLE), Variable(LEVEL_VARIABLE)));
    return true;
}

} // namespace doorsworth
