/*
 * Keeps the game being played as one GameInfo plus two mode flags, and moves it to and from the
 * preferences. A load or start method sets the flags and replaces the info; SaveProgression later
 * uses the flags to choose which keys to write. Campaign profiles have numbered keys, while the
 * infinite run has a single set of its own. The object also registers itself as the mode source
 * that levels consult, so the flags must be right before levels are built.
 */
#include "model/GameProgression.h"

#include "core/Constants.h"
#include "core/GameEventManager.h"
#include "core/GameServices.h"
#include "core/Prefs.h"
#include "core/StoredRange.h"
#include "model/GameStats.h"

#include "engine/platform/Log.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace doorsworth {

namespace {

std::unique_ptr<GameProgression>& Slot() {
    struct Held {
        std::unique_ptr<GameProgression> instance;
    };
    return GameServices::Current().State().Get<Held>().instance;
}

} // namespace

// Created on first use. The slot is filled only once the constructor has returned, so nothing the
// constructor runs may call Instance().
GameProgression& GameProgression::Instance() {
    std::unique_ptr<GameProgression>& instance = Slot();
    if (!instance) {
        instance.reset(new GameProgression());
    }
    return *instance;
}

// Progress not yet saved is lost; the next Instance() call reads the preferences again.
void GameProgression::ResetInstance() {
    Slot().reset();
}

// The initial info only gives the member a valid value; LoadProgression replaces it before the
// constructor ends.
GameProgression::GameProgression()
    : currentGameInfo(0, GetStandardRoomsConfig(), Constants::TUTORIAL_LEVEL_ID, 0,
                      Constants::TUTORIAL_LEVEL_ID) {
    GameModeSource::SetCurrent(this);
    int index = GetLastUsedProfile();
    // Without a usable last profile the game opens on a free slot, where LoadProgression prepares
    // a new tutorial game.
    if (index == NO_PROFILE_ID) {
        index = GetFirstEmptyProfile();
    }
    LoadProgression(index);
}

GameProgression::~GameProgression() {
    // Another source may have registered since, and its registration must survive this destructor.
    if (GameModeSource::Current() == this) {
        GameModeSource::SetCurrent(nullptr);
    }
}

// Saving, loading and clearing all build their keys here, so changing the format would leave
// existing saves unreachable.
std::string GameProgression::ProfileKey(int index, const char* suffix) {
    return std::string(PROFILE_PREFSKEY_PREFIX) + std::to_string(index) + suffix;
}

std::string GameProgression::InfiniteModeKey(const char* suffix) {
    return std::string(PROFILE_PREFSKEY_PREFIX) + INFINITE_MODE_PROFILE_KEY + suffix;
}

std::string GameProgression::ChallengeModeAllottedTimeKey() {
    return std::string(CHALLENGE_MODE_KEY) + CHALLENGE_MODE_SELECTED_ALLOTTED_TIME;
}

std::int32_t GameProgression::NewSeed() {
    // Keeps the low 32 bits, as a 32-bit millisecond counter would.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(engine::Time::TickCount()));
}

// A missing key gives the second length as default. A stored 3 is returned as it is, while a
// stored 4 is logged and gives nothing, so the caller can tell a bad value from an unset one.
std::optional<int> GameProgression::ReadChallengeLength() {
    const auto& lengths = Constants::CHALLENGE_MODE_TIMER_SETTINGS;
    Prefs& prefs = Prefs::Instance();
    const std::string key = ChallengeModeAllottedTimeKey();
    if (!prefs.HasKey(key)) {
        return lengths[1];
    }
    const int stored = prefs.GetInt(key, lengths[1]);
    if (std::ranges::find(lengths, stored) != lengths.end()) {
        return stored;
    }
    engine::Log::Warning("Prefs: the saved value " + std::to_string(stored) + " of \"" + key +
                         "\" is none of 1, 3, 5");
    return std::nullopt;
}

// Level 3 reads element 2 of the standard list. The tutorial and unknown ids give 0, which leaves
// room 0 as the only value in range when a profile is loaded.
int GameProgression::RoomsOfLevel(int levelId) {
    if (levelId >= Constants::FIRST_LEVEL_ID && levelId <= Constants::NB_LEVELS) {
        return GetStandardRoomsConfig()[static_cast<std::size_t>(levelId - 1)];
    }
    return levelId == Constants::SUPER_LEVEL_ID ? Constants::LEVEL_SUPER_NB_ROOMS : 0;
}

std::vector<int> GameProgression::GetStandardRoomsConfig() {
    return {Constants::LEVEL_1_NB_ROOMS, Constants::LEVEL_2_NB_ROOMS, Constants::LEVEL_3_NB_ROOMS,
            Constants::LEVEL_4_NB_ROOMS, Constants::LEVEL_5_NB_ROOMS};
}

std::vector<int> GameProgression::GetInfiniteModeRoomsConfig() {
    return {1};
}

bool GameProgression::ProfileExists(int index) {
    const std::string key = ProfileKey(index, PROFILE_EXIST_PREFSKEY_SUFFIX);
    Prefs& prefs = Prefs::Instance();
    return prefs.HasKey(key) && prefs.GetBool(key, false);
}

void GameProgression::LoadProgression(int profileIndex) {
    // Loading a profile always returns to the campaign, whichever mode was active before.
    isInfiniteMode = false;
    isChallengeMode = false;
    currentProfileIndex = profileIndex;

    if (ProfileExists(profileIndex)) {
        Prefs& prefs = Prefs::Instance();
        const int seed = prefs.GetInt(ProfileKey(profileIndex, SEED_PREFSKEY_SUFFIX), NewSeed());
        const int current =
            StoredRange::LevelId(prefs, ProfileKey(profileIndex, CURRENT_LEVEL_ID_PREFSKEY_SUFFIX),
                                 Constants::FIRST_LEVEL_ID);
        // Read before the room, because the furthest level decides the highest room number
        // accepted below.
        const int max =
            StoredRange::LevelId(prefs, ProfileKey(profileIndex, MAX_LEVEL_ID_PREFSKEY_SUFFIX),
                                 Constants::FIRST_LEVEL_ID);
        const int room =
            StoredRange::Int(prefs, ProfileKey(profileIndex, MAX_ROOM_REACHED_PREFSKEY_SUFFIX), 0,
                             0, RoomsOfLevel(max));
        // GameInfo takes the furthest level and its room before the current level, unlike the
        // order in which they are read above.
        currentGameInfo = GameInfo(seed, GetStandardRoomsConfig(), max, room, current);
        return;
    }
    // Nothing is written for an unused profile here; its keys first appear when SaveCampaignMode
    // runs past the tutorial.
    currentGameInfo = GameInfo(NewSeed(), GetStandardRoomsConfig(), Constants::TUTORIAL_LEVEL_ID, 0,
                               Constants::TUTORIAL_LEVEL_ID);
}

// Both paths use a one-room configuration and level 1; they differ in seed and furthest room.
// Regenerating does not touch the stored run, which stays until SaveInfiniteMode overwrites it.
void GameProgression::LoadInfiniteModeProgression(bool regenerate) {
    isInfiniteMode = true;
    isChallengeMode = false;

    int seed = 0;
    int room = 0;
    if (regenerate) {
        seed = NewSeed();
        GameEventManager::Instance().DispatchNewGame(GameType::InfiniteMode);
    } else {
        Prefs& prefs = Prefs::Instance();
        seed = prefs.GetInt(InfiniteModeKey(SEED_PREFSKEY_SUFFIX), NewSeed());
        room = StoredRange::Int(prefs, InfiniteModeKey(MAX_ROOM_REACHED_PREFSKEY_SUFFIX), 0, 0,
                                MAX_ENDLESS_ROOM);
        GameEventManager::Instance().DispatchContinueGame(GameType::InfiniteMode);
    }
    currentGameInfo = GameInfo(seed, GetInfiniteModeRoomsConfig(), Constants::FIRST_LEVEL_ID, room,
                               Constants::FIRST_LEVEL_ID);
}

void GameProgression::StartChallengeModeProgression() {
    isChallengeMode = true;
    isInfiniteMode = false;

    // Taken out first because the new info is built without it. A chosen 5 thus survives the
    // replacement, and CurrentGameType can still answer Challenge5Min.
    const int minutes = currentGameInfo.ChallengeModeAllottedTime;
    currentGameInfo = GameInfo(NewSeed(), GetInfiniteModeRoomsConfig(), Constants::FIRST_LEVEL_ID,
                               0, Constants::FIRST_LEVEL_ID);
    currentGameInfo.ChallengeModeAllottedTime = minutes;
}

void GameProgression::SaveProgression() {
    if (isInfiniteMode) {
        SaveInfiniteMode();
    } else {
        SaveCampaignMode();
    }
    // Runs even when the campaign save returned early because of the tutorial.
    GameStats::Instance().ActualizeLongestSession();
}

void GameProgression::SaveCampaignMode() {
    // Leaving during the tutorial leaves no profile behind.
    if (currentGameInfo.CurrentLevelId == Constants::TUTORIAL_LEVEL_ID) {
        return;
    }
    Prefs& prefs = Prefs::Instance();
    const int n = currentProfileIndex;
    // ProfileExists looks only at this flag, so without it the values below would be ignored on
    // the next load.
    prefs.SetBool(ProfileKey(n, PROFILE_EXIST_PREFSKEY_SUFFIX), true);
    prefs.SetInt(ProfileKey(n, SEED_PREFSKEY_SUFFIX), currentGameInfo.Seed);
    prefs.SetInt(ProfileKey(n, CURRENT_LEVEL_ID_PREFSKEY_SUFFIX), currentGameInfo.CurrentLevelId);
    prefs.SetInt(ProfileKey(n, MAX_LEVEL_ID_PREFSKEY_SUFFIX), currentGameInfo.MaxLevelId);
    prefs.SetInt(ProfileKey(n, MAX_ROOM_REACHED_PREFSKEY_SUFFIX), currentGameInfo.MaxRoomReached);
    SetLastUsedProfile(n);
}

// No level ids are stored, since LoadInfiniteModeProgression sets both to the first level.
void GameProgression::SaveInfiniteMode() {
    Prefs& prefs = Prefs::Instance();
    prefs.SetBool(InfiniteModeKey(PROFILE_EXIST_PREFSKEY_SUFFIX), true);
    prefs.SetInt(InfiniteModeKey(SEED_PREFSKEY_SUFFIX), currentGameInfo.Seed);
    prefs.SetInt(InfiniteModeKey(MAX_ROOM_REACHED_PREFSKEY_SUFFIX), currentGameInfo.MaxRoomReached);
}

// The last-used key may still name this profile afterwards; GetLastUsedProfile handles that by
// checking that the profile exists.
void GameProgression::ClearProgression(int index) {
    Prefs& prefs = Prefs::Instance();
    for (const char* suffix :
         {PROFILE_EXIST_PREFSKEY_SUFFIX, SEED_PREFSKEY_SUFFIX, CURRENT_LEVEL_ID_PREFSKEY_SUFFIX,
          MAX_LEVEL_ID_PREFSKEY_SUFFIX, MAX_ROOM_REACHED_PREFSKEY_SUFFIX}) {
        prefs.DeleteKey(ProfileKey(index, suffix));
    }
}

void GameProgression::ClearAllProgressions() {
    Prefs& prefs = Prefs::Instance();
    prefs.DeleteKey(LAST_USED_PROFILE_PREFSKEY);
    for (int index = 1; index <= Constants::NB_PROFILES; ++index) {
        ClearProgression(index);
    }
    // The infinite run has just these three keys. The saved challenge length is not among the keys
    // deleted here.
    for (const char* suffix :
         {PROFILE_EXIST_PREFSKEY_SUFFIX, SEED_PREFSKEY_SUFFIX, MAX_ROOM_REACHED_PREFSKEY_SUFFIX}) {
        prefs.DeleteKey(InfiniteModeKey(suffix));
    }
}

void GameProgression::SetLastUsedProfile(int profileIndex) {
    // An index of -1 leaves the previously stored profile in place.
    if (profileIndex == -1) {
        return;
    }
    Prefs::Instance().SetInt(LAST_USED_PROFILE_PREFSKEY, profileIndex);
}

int GameProgression::GetLastUsedProfile() const {
    Prefs& prefs = Prefs::Instance();
    const int index = StoredRange::Int(prefs, LAST_USED_PROFILE_PREFSKEY, NO_PROFILE_ID, 1,
                                       Constants::NB_PROFILES);
    // An index in range is not enough: the profile may have been cleared since it was stored.
    return index != NO_PROFILE_ID && ProfileExists(index) ? index : NO_PROFILE_ID;
}

// The infinite flag is tested first, then the absence of the challenge flag means campaign. A
// challenge whose length is not 1, 3 or 5, such as the unset 0, has no type.
std::optional<GameType> GameProgression::CurrentGameType() const {
    if (isInfiniteMode) {
        return GameType::InfiniteMode;
    }
    if (!isChallengeMode) {
        return GameType::CampaignMode;
    }
    switch (currentGameInfo.ChallengeModeAllottedTime) {
    case 1:
        return GameType::Challenge1Min;
    case 3:
        return GameType::Challenge3Min;
    case 5:
        return GameType::Challenge5Min;
    default:
        return std::nullopt;
    }
}

bool GameProgression::InfiniteProgressionExists() const {
    const std::string key = InfiniteModeKey(PROFILE_EXIST_PREFSKEY_SUFFIX);
    Prefs& prefs = Prefs::Instance();
    return prefs.HasKey(key) && prefs.GetBool(key, false);
}

// Profiles count from 1. With 1 and 3 in use this gives 2, and with all in use NO_PROFILE_ID.
int GameProgression::GetFirstEmptyProfile() const {
    for (int index = 1; index <= Constants::NB_PROFILES; ++index) {
        if (!ProfileExists(index)) {
            return index;
        }
    }
    return NO_PROFILE_ID;
}

// The lowest used number wins, not the latest played: with 2 and 3 in use it gives 2.
int GameProgression::GetFirstUsedProfile() const {
    for (int index = 1; index <= Constants::NB_PROFILES; ++index) {
        if (ProfileExists(index)) {
            return index;
        }
    }
    return NO_PROFILE_ID;
}

} // namespace doorsworth
