#pragma once

#include "core/GameType.h"
#include "model/GameInfo.h"
#include "model/GameModeSource.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace doorsworth {

// What the player is playing, kept across restarts: the mode (campaign, infinite or challenge),
// the current campaign profile and the current GameInfo. Progress is loaded, saved and cleared
// through the preference store; the menus decide what to load, the room and boss scenes save.
//
// Campaign profiles are numbered 1 to Constants::NB_PROFILES. A profile exists once its first
// floor has been saved (its "_exist" flag is present and true); the tutorial alone leaves none.
//
// One instance per process, made on first use, which loads the last used profile (or the first
// empty one). It is the levels' GameModeSource while it lives.
class GameProgression : public GameModeSource {
public:
    static constexpr const char* LAST_USED_PROFILE_PREFSKEY = "lastusedprofile";
    static constexpr const char* PROFILE_PREFSKEY_PREFIX = "profile_";
    static constexpr const char* PROFILE_EXIST_PREFSKEY_SUFFIX = "_exist";
    static constexpr const char* SEED_PREFSKEY_SUFFIX = "_seed";
    static constexpr const char* CURRENT_LEVEL_ID_PREFSKEY_SUFFIX = "_currentlevelid";
    static constexpr const char* MAX_LEVEL_ID_PREFSKEY_SUFFIX = "_maxlevelid";
    static constexpr const char* MAX_ROOM_REACHED_PREFSKEY_SUFFIX = "_maxroomreached";
    static constexpr const char* INFINITE_MODE_PROFILE_KEY = "infinitemode";
    static constexpr const char* CHALLENGE_MODE_KEY = "challengemode";
    static constexpr const char* CHALLENGE_MODE_SELECTED_ALLOTTED_TIME = "_selectedallottedtime";
    static constexpr const char* GAME_MODE_PLAYED_AT_LEAST_ONCE_PREFIX = "gamemodeplayed_";
    static constexpr int NO_PROFILE_ID = 0;
    // The best room of an infinite run read back from the save is trusted up to this (a door
    // a second for eleven days), so counting on from it never overflows.
    static constexpr int MAX_ENDLESS_ROOM = 1'000'000;

    static GameProgression& Instance();
    // Drops the instance so that the next use builds a new one from the store (tests, to act
    // as a restart).
    static void ResetInstance();

    GameProgression(const GameProgression&) = delete;
    GameProgression& operator=(const GameProgression&) = delete;
    ~GameProgression() override;

    // At most one of the two flags is set; neither means the campaign. The game changes them
    // only through LoadProgression, LoadInfiniteModeProgression and
    // StartChallengeModeProgression.
    bool IsInfiniteMode() const override { return isInfiniteMode; }
    void SetInfiniteMode(bool value) { isInfiniteMode = value; }
    bool IsChallengeMode() const override { return isChallengeMode; }
    void SetChallengeMode(bool value) { isChallengeMode = value; }

    // 1 to NB_PROFILES, or NO_PROFILE_ID.
    int CurrentProfileIndex() const { return currentProfileIndex; }
    void SetCurrentProfileIndex(int index) { currentProfileIndex = index; }

    // What is played now; other parts of the game change its fields between loads and saves.
    GameInfo& CurrentGameInfo() { return currentGameInfo; }
    const GameInfo& CurrentGameInfo() const { return currentGameInfo; }
    void SetCurrentGameInfo(GameInfo info) { currentGameInfo = std::move(info); }

    // Campaign mode with profile profileIndex: its stored progress, or a new profile at the
    // tutorial with a new seed.
    void LoadProgression(int profileIndex);
    void LoadProgression() { LoadProgression(currentProfileIndex); }
    // Infinite mode: a new run (regenerate) or the stored one; publishes OnNewGame or
    // OnContinueGame.
    void LoadInfiniteModeProgression(bool regenerate);
    // A challenge with a new seed and the length the current game info holds.
    void StartChallengeModeProgression();

    void SaveProgression();
    void SaveCampaignMode();
    void SaveInfiniteMode();

    static void ClearProgression(int index);
    void ClearCurrentProgression() { ClearProgression(currentProfileIndex); }
    // Every profile, the last used profile and the infinite run.
    static void ClearAllProgressions();

    void SetLastUsedProfile(int profileIndex);
    // The last saved profile if it still exists, else NO_PROFILE_ID.
    int GetLastUsedProfile() const;

    bool IsProfileValid(int profileIndex) const { return ProfileExists(profileIndex); }
    bool AllProgressionsEmpty() const { return GetFirstUsedProfile() == NO_PROFILE_ID; }
    bool IsCurrentProgressionEmpty() const { return !ProfileExists(currentProfileIndex); }
    bool InfiniteProgressionExists() const;
    // The game type of what is current; none for a challenge of a length that names no type.
    std::optional<GameType> CurrentGameType() const;

    // The lowest profile number that does not (resp. does) exist, or NO_PROFILE_ID.
    int GetFirstEmptyProfile() const;
    int GetFirstUsedProfile() const;

    // Rooms per floor: 10, 20, 30, 40, 50 for the campaign; a single 1 for the endless level.
    static std::vector<int> GetStandardRoomsConfig();
    static std::vector<int> GetInfiniteModeRoomsConfig();

    // "profile_" + index + suffix; "profile_infinitemode" + suffix for the infinite run.
    static std::string ProfileKey(int index, const char* suffix);
    static std::string InfiniteModeKey(const char* suffix);
    // "challengemode_selectedallottedtime", the challenge menu's stored length.
    static std::string ChallengeModeAllottedTimeKey();
    // The stored challenge length: 3 minutes when none is stored, none (logged) when the stored
    // one is not 1, 3 or 5.
    static std::optional<int> ReadChallengeLength();
    // The rooms of a level id as the campaign counts them (0 for the tutorial, 150 for the super
    // level): a stored furthest room lies between 0 and this.
    static int RoomsOfLevel(int levelId);

private:
    GameProgression();

    static bool ProfileExists(int index);
    // The platform's tick count as a 32-bit seed; wraps to negative values on long uptimes.
    static std::int32_t NewSeed();

    bool isInfiniteMode = false;
    bool isChallengeMode = false;
    int currentProfileIndex = NO_PROFILE_ID;
    GameInfo currentGameInfo;
};

} // namespace doorsworth
