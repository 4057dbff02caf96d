#pragma once

#include "core/Door.h"
#include "core/EventConnection.h"
#include "core/GameType.h"
#include "services/AchievementId.h"
#include "services/RoomFacts.h"

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace doorsworth {

// Turns the hub's game events into achievement progress on engine::SocialService::Instance()
// (looked up at every report, so tests can swap it). It keeps the few counters its rules need;
// a true "Achievement_<name>" preference marks an achievement as reported complete, so each is
// completed once, and a completion also goes to the analytics.
//
// One process-wide instance, made on first use (the achievements screen or the unlock bridge)
// and subscribed to the hub from then on. Main thread only.
class AchievementsManager {
public:
    static constexpr const char* ACHIEVEMENT_PREFSKEY_PREFIX = "Achievement_";
    static constexpr const char* SEEN_DECORATION_PREFSKEY_PREFIX = "SeenDecoration_";
    static constexpr const char* DECORATIONS_SEEN_COUNT_PREFSKEY = "decorationsSeenCount";
    static constexpr const char* SEEN_WRONG_DOOR_PREFSKEY_PREFIX = "SeenWrongDoor_";
    static constexpr const char* WRONG_DOORS_SEEN_COUNT_PREFSKEY = "wrongDoorsSeenCount";
    static constexpr std::size_t MAX_OPEN_DOOR_TIMES = 50;
    static constexpr int ON_A_ROLL_DOORS = 5;

    // What the rules read from the room scene. The default asks the scene's RoomFactsProvider;
    // tests give their own.
    using RoomFacts = doorsworth::RoomFacts;
    using RoomFactsSource = std::function<std::optional<RoomFacts>()>;

    static AchievementsManager& Instance();
    static void Touch() { Instance(); }
    // Tests only: destroys the instance (unsubscribing it); the next use makes a fresh one.
    static void ResetInstance();

    ~AchievementsManager() = default;
    AchievementsManager(const AchievementsManager&) = delete;
    AchievementsManager& operator=(const AchievementsManager&) = delete;

    // Reports `progress` (0 to 100, 100 complete), signing the player in first when needed.
    void UnlockAchievement(AchievementId achievementId, double progress);
    static std::string GetAchievementIdString(AchievementId achievementId);
    void ShowAchievementsUI();
    void ForceUnlockLostAndFound();

    // Hub handlers.
    void OnLevelCompleted(int levelID);
    void OnDefeatBoss(const std::string& bossName);
    void OnNewGame(GameType gameType);
    void OnCurrentRoomTransitionCompleted(int roomID);
    void OnDidozAfraid();
    void OnCorrectDoorSelected(Door door, int roomID);
    void OnWrongDoorSelected();
    void OnGameSceneLoaded();
    void OnGameSceneDestroyed();

    // Replaces where the room facts come from while the room scene is open; empty restores
    // the scene lookup.
    void SetRoomFactsSource(RoomFactsSource source) { roomFactsSource = std::move(source); }

    int NewDoorCount() const { return newDoorCount; }
    int MaxRoomID() const { return maxRoomID; }
    const std::deque<double>& OpenDoorTimes() const { return openDoorTimes; }

private:
    AchievementsManager();

    // Facts of the open room scene; none between the scene's destroy and the next load.
    std::optional<RoomFacts> CurrentRoomFacts() const;
    // Notes `name` as seen under its key and returns the count of distinct names seen.
    static int NoteSeen(const std::string& name, const char* keyPrefix, const char* countKey);
    void ReportSeen(AchievementId achievementId, int seenCount, int total);

    // The scene's RoomFactsProvider between the room scene's load and destroy events.
    engine::Weak<engine::Component> roomScene;
    bool sceneOpen = false;
    RoomFactsSource roomFactsSource;
    std::deque<double> openDoorTimes;
    int newDoorCount = 0;
    int maxRoomID = 0;
    // Last, so the entries go before anything their handlers use.
    EventConnections connections_;
};

} // namespace doorsworth
