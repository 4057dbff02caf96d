/*
 * Reads and writes the player's best results in the preference store, checking stored values
 * before they are used. Construction subscribes two handlers to the event hub. A finished game is
 * then filed by the current game type as a count where higher wins, and a completed super level as
 * a time where lower wins. No best is cached in the instance: reads go to Prefs, and a write
 * happens only after comparing with what is stored. Events fired before the first Instance() call
 * go unrecorded.
 */
#include "model/GameRecords.h"

#include "core/Constants.h"
#include "core/GameEventManager.h"
#include "core/GameServices.h"
#include "core/Prefs.h"
#include "model/GameProgression.h"
#include "model/GameStats.h"

#include "engine/platform/Log.h"

#include <cmath>
#include <string>

namespace doorsworth {

namespace {

// Held is local to this function, so it is a different type from the Held of the statistics
// service and the two slots stay apart. The reference lets Instance() fill and ResetInstance()
// empty the same pointer.
std::unique_ptr<GameRecords>& Slot() {
    struct Held {
        std::unique_ptr<GameRecords> instance;
    };
    return GameServices::Current().State().Get<Held>().instance;
}

// A stored count that is missing, or negative (a hand-edited save), counts as no record.
std::optional<int> StoredCount(const std::string& key) {
    Prefs& prefs = Prefs::Instance();
    if (!prefs.HasKey(key)) {
        return std::nullopt;
    }
    const int value = prefs.GetInt(key, -1);
    if (value < 0) {
        engine::Log::Warning("Records: ignoring " + key + " = " + std::to_string(value));
        return std::nullopt;
    }
    return value;
}

// A tie writes nothing: with 12 stored, 15 replaces it and 12 does not. A stored value that
// StoredCount rejects counts as no record, so even a 0 replaces it.
void KeepHigher(const std::string& key, int value) {
    const std::optional<int> best = StoredCount(key);
    if (!best || value > *best) {
        Prefs::Instance().SetInt(key, value);
    }
}

} // namespace

GameRecords& GameRecords::Instance() {
    std::unique_ptr<GameRecords>& instance = Slot();
    if (!instance) {
        instance.reset(new GameRecords());
    }
    return *instance;
}

void GameRecords::ResetInstance() {
    Slot().reset();
}

GameRecords::GameRecords() {
    GameEventManager& hub = GameEventManager::Instance();
    connections_.Add(hub.OnGameCompleted.Subscribe(this, &GameRecords::OnGameCompleted));
    connections_.Add(hub.OnLevelCompleted.Subscribe(this, &GameRecords::OnLevelCompleted));
}

std::string GameRecords::ChallengeKey(int minutes) {
    return CHALLENGE_BEST_PREFSKEY_PREFIX + std::to_string(minutes) + "min";
}

// Takes the higher of the record and the saved run's furthest room: a record of 40 and a saved
// room 52 give 52. The result is not written back, so clearing the saved run can lower it again
// until a finished run records it.
std::optional<int> GameRecords::BestInfiniteRoom() const {
    std::optional<int> best = StoredCount(INFINITE_BEST_ROOM_PREFSKEY);
    const GameProgression& progression = GameProgression::Instance();
    if (progression.InfiniteProgressionExists()) {
        const auto saved = StoredCount(
            GameProgression::InfiniteModeKey(GameProgression::MAX_ROOM_REACHED_PREFSKEY_SUFFIX));
        if (saved && (!best || *saved > *best)) {
            best = saved;
        }
    }
    return best;
}

std::optional<int> GameRecords::BestChallengeScore(int minutes) const {
    return StoredCount(ChallengeKey(minutes));
}

std::optional<double> GameRecords::BestSuperLevelTime() const {
    Prefs& prefs = Prefs::Instance();
    if (!prefs.HasKey(SUPER_LEVEL_BEST_TIME_PREFSKEY)) {
        return std::nullopt;
    }
    const float seconds = prefs.GetFloat(SUPER_LEVEL_BEST_TIME_PREFSKEY, -1.0f);
    // The finite test is needed beside the sign test because NaN compares false with everything
    // and would pass the latter.
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        engine::Log::Warning(std::string("Records: ignoring ") + SUPER_LEVEL_BEST_TIME_PREFSKEY +
                             " = " + std::to_string(seconds));
        return std::nullopt;
    }
    return seconds;
}

// The type is read from the progression when the event arrives, so the progression must still hold
// the mode that was just played. A negative room is dropped because StoredCount would refuse to
// read it back.
void GameRecords::OnGameCompleted(int roomID) {
    if (roomID < 0) {
        return;
    }
    const std::optional<GameType> type = GameProgression::Instance().CurrentGameType();
    if (!type) {
        return;
    }
    switch (*type) {
    case GameType::InfiniteMode:
        KeepHigher(INFINITE_BEST_ROOM_PREFSKEY, roomID);
        break;
    case GameType::Challenge1Min:
        KeepHigher(ChallengeKey(1), roomID);
        break;
    case GameType::Challenge3Min:
        KeepHigher(ChallengeKey(3), roomID);
        break;
    case GameType::Challenge5Min:
        KeepHigher(ChallengeKey(5), roomID);
        break;
    case GameType::CampaignMode:
        break;
    }
}

void GameRecords::OnLevelCompleted(int levelID) {
    if (levelID != Constants::SUPER_LEVEL_ID) {
        return;
    }
    // The chrono counts from the last scene load or wrong door that GameStats has seen, so that
    // service must already exist when the run starts.
    const float seconds = GameStats::Instance().SuperLevelChrono();
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        return;
    }
    const std::optional<double> best = BestSuperLevelTime();
    // The stored float widens to double exactly, so an equal time compares as equal and is not
    // rewritten.
    if (!best || seconds < *best) {
        Prefs::Instance().SetFloat(SUPER_LEVEL_BEST_TIME_PREFSKEY, seconds);
    }
}

} // namespace doorsworth
