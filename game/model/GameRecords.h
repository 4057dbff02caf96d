#pragma once

#include "core/EventConnection.h"

#include <memory>
#include <optional>

namespace doorsworth {

// The player's personal bests, kept in the preference store: the furthest room of an endless
// run, the best score of each challenge length and the fastest run through the super level.
// They follow the hub: a finished endless run or challenge (OnGameCompleted) and a completed
// super level (OnLevelCompleted with its id).
//
// One instance per process, made by the start-up beside the statistics; main thread only.
class GameRecords {
public:
    static constexpr const char* INFINITE_BEST_ROOM_PREFSKEY = "record_infinite_bestroom";
    // Followed by the length in minutes and "min": "record_challenge_3min".
    static constexpr const char* CHALLENGE_BEST_PREFSKEY_PREFIX = "record_challenge_";
    static constexpr const char* SUPER_LEVEL_BEST_TIME_PREFSKEY = "record_superlevel_besttime";

    static GameRecords& Instance();
    static void Touch() { Instance(); }
    // Tests: the next use builds a fresh instance.
    static void ResetInstance();

    GameRecords(const GameRecords&) = delete;
    GameRecords& operator=(const GameRecords&) = delete;
    ~GameRecords() = default;

    static std::string ChallengeKey(int minutes);

    // None when nothing was recorded yet (or the stored value is unusable, which is logged).
    // The endless best also counts the saved endless run, so a run kept from before records
    // existed still shows.
    std::optional<int> BestInfiniteRoom() const;
    std::optional<int> BestChallengeScore(int minutes) const;
    std::optional<double> BestSuperLevelTime() const;

    // Hub handlers.
    void OnGameCompleted(int roomID);
    void OnLevelCompleted(int levelID);

private:
    GameRecords();

    // Last, so the entries go before anything their handlers use.
    EventConnections connections_;
};

} // namespace doorsworth
