#pragma once

#include "core/EventConnection.h"
#include "core/GameType.h"

#include "engine/analytics/AnalyticsService.h"

#include <memory>
#include <string>

namespace doorsworth {

// Tells the analytics service what the player does: launches and the length of the previous
// session, new and continued games, completed floors, the furthest room of each room-scene
// visit, every block of ten left/right moves and completed achievements. It listens on the hub
// from the moment it is made (the start-up makes it) until it is destroyed.
//
// Events go to engine::AnalyticsService::Instance(), looked up at every send, so that tests can
// install a recording service. Main thread only.
class AnalyticsManager {
public:
    static constexpr const char* PLAY_TIME_PREVIOUS_SESSION_PREFSKEY = "PlayTimePreviousSession";
    static constexpr const char* SAVED_MOVES_PREFSKEY = "SavedMoves";

    // Made on first use and kept until the process ends; making it subscribes the handlers,
    // starts the analytics session and restores the moves saved at the last quit.
    static AnalyticsManager& Instance();
    static void Touch() { Instance(); }
    // Tests: destroys the instance (unsubscribing it) so that the next use makes a new one.
    static void ResetInstance();

    AnalyticsManager(const AnalyticsManager&) = delete;
    AnalyticsManager& operator=(const AnalyticsManager&) = delete;
    ~AnalyticsManager() = default;

    void OnLevelCompleted(int levelID);
    void OnNewGame(GameType gameType);
    void OnCurrentRoomTransitionCompleted(int roomID);
    void OnContinueGame(GameType gameType);
    void OnLaunchGame();
    void OnUpdateSessionDuration();
    void OnGameSceneLoaded();
    void OnLeft();
    void OnRight();

    // Called by the achievements with the platform identifier of the one just completed.
    void OnAchievement(const std::string& name);
    // Called by the menu's quit just before the application ends: keeps the moves not sent yet
    // for the next run.
    void SaveMoves();

    int HighestRoomReached() const { return highestRoomReached; }
    GameType CurrentGameType() const { return currentGameType; }
    // Moves not sent yet, "Move 1", "Move 2", ... in order.
    const engine::AnalyticsParameters& PendingMoves() const { return moveDict; }

private:
    AnalyticsManager();

    void SendLastSessionDuration();
    void TryLaunchMoveEvent();
    void CheckSavedMoves();
    void AddMove(const std::string& move);
    static void Send(const char* name, const engine::AnalyticsParameters& parameters);

    int highestRoomReached = 0;
    GameType currentGameType = GameType::CampaignMode;
    engine::AnalyticsParameters moveDict;
    // Last, so the entries go before anything their handlers use.
    EventConnections connections_;
};

} // namespace doorsworth
