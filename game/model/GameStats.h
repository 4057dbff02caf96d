#pragma once

#include "core/Door.h"
#include "core/EventConnection.h"

#include <cstdint>
#include <memory>

namespace doorsworth {

// The game's lifetime statistics: door choices, correct and wrong doors, cut-short animations,
// play time, the longest session and a session counter. Everything but lastTimeSaved lives in
// the preference store, so the service itself can be rebuilt at any moment.
//
// Times are game-clock seconds (engine::Time::TimeSinceStart), which stand still while the time
// scale is 0: a paused game adds nothing.
//
// One instance per process, made on first use; it listens to the hub for as long as it lives.
class GameStats {
public:
    static constexpr const char* CURRENT_SESSION_ID_PREFSKEY = "CurrentSessionID";
    static constexpr const char* PLAY_TIME_THIS_SESSION_PREFSKEY = "PlayTimeThisSession";
    static constexpr const char* TOTAL_PLAY_TIME_PREFSKEY = "TellAFriendTotalPlaytime";
    static constexpr const char* LONGEST_SESSION_PLAY_TIME_PREFSKEY = "LongestSessionPlayTime";
    static constexpr const char* TOTAL_NB_OF_CORRECT_DOOR_SELECTED_PREFSKEY =
        "CorrectDoorSelectedCount";
    static constexpr const char* TOTAL_NB_OF_WRONG_DOOR_SELECTED_PREFSKEY =
        "WrongDoorSelectedCount";
    static constexpr const char* TOTAL_NB_OF_LEFT_DOOR_SELECTED_PREFSKEY = "LeftDoorSelectedCount";
    static constexpr const char* TOTAL_NB_OF_RIGHT_DOOR_SELECTED_PREFSKEY =
        "RightDoorSelectedCount";
    static constexpr const char* TOTAL_NB_OF_TIMES_SKIPPED_ANIM = "SkippedAnimCount";

    static GameStats& Instance();
    static void Touch() { Instance(); }
    // Drops the instance so that the next use builds a new one (tests, to act as a restart).
    static void ResetInstance();

    GameStats(const GameStats&) = delete;
    GameStats& operator=(const GameStats&) = delete;
    ~GameStats() = default;

    // Once per program start: counts the session and restarts its play time from 0.
    void OnNewSession();
    // Every door choice the room scene handles, before the choice is tested.
    void OnDoorSelected(Door door);

    // Hub handlers.
    void OnCorrectDoorSelected(Door door, int roomID);
    void OnWrongDoorSelected();
    void OnGameSceneLoaded();
    void OnAnimationSkipped();

    std::int64_t GetNbOfCorrectDoorSelected() const;
    std::int64_t GetNbOfWrongDoorSelected() const;
    std::int64_t GetNbOfLeftSelected() const;
    std::int64_t GetNbOfRightDoorSelected() const;
    std::int64_t GetNbOfSkippedAnims() const;
    float GetLongestSessionPlaytime() const;
    float GetTotalPlayTime() const;

    // Adds the game-clock time since the previous refresh of this session to the total; time
    // after the last refresh of a session is never counted, so readers refresh first.
    void RefreshTotalPlayTime();
    // Stores the current session's length when it beats the longest one.
    void ActualizeLongestSession();

    // Time of the current run: since the room scene started or the last wrong door.
    float SuperLevelChrono() const;

private:
    GameStats();

    float lastTimeSaved = 0.0f;
    // Last, so the entries go before anything their handlers use.
    EventConnections connections_;
};

} // namespace doorsworth
