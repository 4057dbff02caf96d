/*
 * Keeps lifetime counters and play times by reading a value from the preference store, changing it
 * and writing it straight back. Correct doors, wrong doors, scene loads and skipped animations
 * arrive through the hub, while door choices, session starts and time refreshes are direct calls.
 * The one statistic held in memory is lastTimeSaved, the clock reading from which the super
 * level's time is measured. OnNewSession must run before a session's first refresh, which
 * subtracts the session time already counted.
 */
#include "model/GameStats.h"

#include "core/GameEventManager.h"
#include "core/GameServices.h"
#include "core/Prefs.h"
#include "core/StoredRange.h"

#include "engine/time/Time.h"

#include <limits>

namespace doorsworth {

namespace {

std::unique_ptr<GameStats>& Slot() {
    struct Held {
        std::unique_ptr<GameStats> instance;
    };
    return GameServices::Current().State().Get<Held>().instance;
}

float Now() {
    return static_cast<float>(engine::Time::TimeSinceStart());
}

// Counters are never negative; a stored one that is reads as 0.
std::int64_t Counter(const char* key) {
    return StoredRange::Long(Prefs::Instance(), key, 0, 0,
                             std::numeric_limits<std::int64_t>::max());
}

// Play times in seconds; beyond about 31 years a stored time is damage, not play.
constexpr float MAX_STORED_SECONDS = 1e9f;

float Seconds(const char* key) {
    return StoredRange::Float(Prefs::Instance(), key, 0.0f, 0.0f, MAX_STORED_SECONDS);
}

void AddOneLong(const char* key) {
    Prefs& prefs = Prefs::Instance();
    std::int64_t value = Counter(key);
    // Adding one to the largest value would be signed overflow, which is undefined, so a full
    // counter keeps its value.
    if (value < std::numeric_limits<std::int64_t>::max()) {
        ++value;
    }
    prefs.SetLong(key, value);
}

// The 32-bit counters stop at their maximum rather than wrap to a negative count.
void AddOneInt(const char* key) {
    Prefs& prefs = Prefs::Instance();
    int value = StoredRange::Int(prefs, key, 0, 0, std::numeric_limits<int>::max());
    if (value < std::numeric_limits<int>::max()) {
        ++value;
    }
    prefs.SetInt(key, value);
}

} // namespace

GameStats& GameStats::Instance() {
    std::unique_ptr<GameStats>& instance = Slot();
    if (!instance) {
        instance.reset(new GameStats());
    }
    return *instance;
}

void GameStats::ResetInstance() {
    Slot().reset();
}

// OnDoorSelected is not among the subscriptions: its caller has to invoke it directly for left and
// right choices to be counted.
GameStats::GameStats() {
    GameEventManager& hub = GameEventManager::Instance();
    connections_.Add(hub.OnCorrectDoorSelected.Subscribe(this, &GameStats::OnCorrectDoorSelected));
    connections_.Add(hub.OnWrongDoorSelected.Subscribe(this, &GameStats::OnWrongDoorSelected));
    connections_.Add(hub.OnGameSceneLoaded.Subscribe(this, &GameStats::OnGameSceneLoaded));
    connections_.Add(hub.OnAnimationSkipped.Subscribe(this, &GameStats::OnAnimationSkipped));
}

void GameStats::OnNewSession() {
    AddOneLong(CURRENT_SESSION_ID_PREFSKEY);
    // The clock starts again with the program, so the old session time must go. If 500 stayed with
    // a total of 2000, a refresh at 10 seconds would store 10 + (2000 - 500) = 1510 and lose play
    // time.
    Prefs::Instance().SetFloat(PLAY_TIME_THIS_SESSION_PREFSKEY, 0.0f);
}

void GameStats::OnDoorSelected(Door door) {
    AddOneInt(door == Door::Left ? TOTAL_NB_OF_LEFT_DOOR_SELECTED_PREFSKEY
                                 : TOTAL_NB_OF_RIGHT_DOOR_SELECTED_PREFSKEY);
}

// Leaves lastTimeSaved alone, so a run's time goes on across correct doors.
void GameStats::OnCorrectDoorSelected(Door, int) {
    AddOneLong(TOTAL_NB_OF_CORRECT_DOOR_SELECTED_PREFSKEY);
}

void GameStats::OnWrongDoorSelected() {
    AddOneLong(TOTAL_NB_OF_WRONG_DOOR_SELECTED_PREFSKEY);
    // A wrong door sends the player back to room 0, so the run's time starts again here.
    lastTimeSaved = Now();
}

void GameStats::OnGameSceneLoaded() {
    lastTimeSaved = Now();
}

void GameStats::OnAnimationSkipped() {
    AddOneInt(TOTAL_NB_OF_TIMES_SKIPPED_ANIM);
}

std::int64_t GameStats::GetNbOfCorrectDoorSelected() const {
    return Counter(TOTAL_NB_OF_CORRECT_DOOR_SELECTED_PREFSKEY);
}

std::int64_t GameStats::GetNbOfWrongDoorSelected() const {
    return Counter(TOTAL_NB_OF_WRONG_DOOR_SELECTED_PREFSKEY);
}

std::int64_t GameStats::GetNbOfLeftSelected() const {
    return Counter(TOTAL_NB_OF_LEFT_DOOR_SELECTED_PREFSKEY);
}

std::int64_t GameStats::GetNbOfRightDoorSelected() const {
    return Counter(TOTAL_NB_OF_RIGHT_DOOR_SELECTED_PREFSKEY);
}

std::int64_t GameStats::GetNbOfSkippedAnims() const {
    return Counter(TOTAL_NB_OF_TIMES_SKIPPED_ANIM);
}

float GameStats::GetLongestSessionPlaytime() const {
    return Seconds(LONGEST_SESSION_PLAY_TIME_PREFSKEY);
}

float GameStats::GetTotalPlayTime() const {
    return Seconds(TOTAL_PLAY_TIME_PREFSKEY);
}

// Replaces this session's earlier share of the total with its current length. With a total of
// 1000, 60 already counted and the clock at 90, it stores 90 + (1000 - 60) = 1030. A second call
// at the same clock time adds nothing.
void GameStats::RefreshTotalPlayTime() {
    Prefs& prefs = Prefs::Instance();
    const float now = Now();
    const float total = Seconds(TOTAL_PLAY_TIME_PREFSKEY);
    // Both old values must be read before the writes below; reading the session time after its
    // update would make the difference wrong.
    const float last = Seconds(PLAY_TIME_THIS_SESSION_PREFSKEY);
    prefs.SetFloat(PLAY_TIME_THIS_SESSION_PREFSKEY, now);
    prefs.SetFloat(TOTAL_PLAY_TIME_PREFSKEY, now + (total - last));
    // Sent after both writes, so a listener that reads the total gets the new one.
    GameEventManager::Instance().DispatchUpdateSessionDuration();
}

// The clock counts from program start, so its reading is itself the session's length and needs no
// stored start time.
void GameStats::ActualizeLongestSession() {
    Prefs& prefs = Prefs::Instance();
    const float now = Now();
    if (Seconds(LONGEST_SESSION_PLAY_TIME_PREFSKEY) < now) {
        prefs.SetFloat(LONGEST_SESSION_PLAY_TIME_PREFSKEY, now);
    }
}

// Until a scene load or wrong door sets lastTimeSaved it is 0, and the result is the time since
// program start.
float GameStats::SuperLevelChrono() const {
    return Now() - lastTimeSaved;
}

} // namespace doorsworth
