/*
 * Records what the player does and sends it as named events to the analytics service. Games and
 * levels go out twice, as a general event with a parameter and as an event named after the case.
 * Left and right moves gather in moveDict and leave in blocks; SaveMoves stores an unfinished
 * block, which the constructor takes back at the next start. The current game type and the highest
 * room are kept between handlers, because the room events depend on both.
 */
#include "services/AnalyticsManager.h"

#include "core/Constants.h"
#include "core/GameEventManager.h"
#include "core/GameServices.h"
#include "core/Prefs.h"
#include "model/GameProgression.h"

#include "engine/time/Time.h"

#include <cstddef>
#include <string_view>

namespace doorsworth {

namespace {

std::unique_ptr<AnalyticsManager>& Slot() {
    struct Held {
        std::unique_ptr<AnalyticsManager> instance;
    };
    return GameServices::Current().State().Get<Held>().instance;
}

// Shared by every event that carries no parameters.
const engine::AnalyticsParameters& EmptyDict() {
    static const engine::AnalyticsParameters emptyDict;
    return emptyDict;
}

const char* NewGameEventName(GameType gameType) {
    switch (gameType) {
    case GameType::CampaignMode:
        return "New Game Campaign";
    case GameType::InfiniteMode:
        return "New Game Infinite";
    case GameType::Challenge1Min:
        return "New Game Challenge1";
    case GameType::Challenge3Min:
        return "New Game Challenge3";
    case GameType::Challenge5Min:
        return "New Game Challenge5";
    }
    return "New Game UNHANDLED";
}

// The challenge types have no continue event of their own and go out as UNHANDLED.
const char* ContinueGameEventName(GameType gameType) {
    switch (gameType) {
    case GameType::CampaignMode:
        return "Continue Game Campaign";
    case GameType::InfiniteMode:
        return "Continue Game Infinite";
    default:
        return "Continue Game UNHANDLED";
    }
}

const char* CompletedLevelEventName(int levelID) {
    switch (levelID) {
    case 1:
        return "Completed Level 1";
    case 2:
        return "Completed Level 2";
    case 3:
        return "Completed Level 3";
    case 4:
        return "Completed Level 4";
    case 5:
        return "Completed Level 5";
    case 99:
        return "Completed Level Super";
    default:
        return "Completed Level UNHANDLED";
    }
}

} // namespace

AnalyticsManager& AnalyticsManager::Instance() {
    auto& instance = Slot();
    if (!instance) {
        instance.reset(new AnalyticsManager());
    }
    return *instance;
}

void AnalyticsManager::ResetInstance() {
    Slot().reset();
}

// The slot is filled only when this constructor returns, so nothing it runs may call Instance, or
// a second manager would be built.
AnalyticsManager::AnalyticsManager() {
    auto& hub = GameEventManager::Instance();
    connections_.Add(hub.OnLevelCompleted.Subscribe(this, &AnalyticsManager::OnLevelCompleted));
    connections_.Add(hub.OnNewGame.Subscribe(this, &AnalyticsManager::OnNewGame));
    connections_.Add(hub.OnCurrentRoomTransitionCompleted.Subscribe(
        this, &AnalyticsManager::OnCurrentRoomTransitionCompleted));
    connections_.Add(hub.OnContinueGame.Subscribe(this, &AnalyticsManager::OnContinueGame));
    connections_.Add(hub.OnLaunchGame.Subscribe(this, &AnalyticsManager::OnLaunchGame));
    connections_.Add(
        hub.OnUpdateSessionDuration.Subscribe(this, &AnalyticsManager::OnUpdateSessionDuration));
    connections_.Add(hub.OnGameSceneLoaded.Subscribe(this, &AnalyticsManager::OnGameSceneLoaded));
    connections_.Add(hub.OnLeft.Subscribe(this, &AnalyticsManager::OnLeft));
    connections_.Add(hub.OnRight.Subscribe(this, &AnalyticsManager::OnRight));
    engine::AnalyticsService::Instance().StartSession();
    // Restoring only fills moveDict and sends nothing, even when the moves already make a full
    // block; the next left or right sends them.
    CheckSavedMoves();
}

void AnalyticsManager::Send(const char* name, const engine::AnalyticsParameters& parameters) {
    engine::AnalyticsService::Instance().SendEvent(name, parameters);
}

void AnalyticsManager::OnLaunchGame() {
    Send("Game Launch", EmptyDict());
    SendLastSessionDuration();
}

// The value is left in the store: a run that ends before its first play-time update reports the
// same length again at the next launch.
void AnalyticsManager::SendLastSessionDuration() {
    // A store without a length gives 0, so a first launch sends no event. The value must be read
    // before OnUpdateSessionDuration overwrites it with the length of the current run.
    const float seconds = Prefs::Instance().GetFloat(PLAY_TIME_PREVIOUS_SESSION_PREFSKEY, 0.0f);
    if (seconds > 0.0f) {
        Send("Session Length", {{"Session Length", seconds}});
    }
}

void AnalyticsManager::OnUpdateSessionDuration() {
    // Each update replaces the one before, so the next launch reads the run's length as of its
    // last update.
    Prefs::Instance().SetFloat(PLAY_TIME_PREVIOUS_SESSION_PREFSKEY,
                               static_cast<float>(engine::Time::TimeSinceStart()));
}

void AnalyticsManager::OnNewGame(GameType gameType) {
    // Kept for the room events, which name the mode they happened in.
    currentGameType = gameType;
    Send("New Game", {{"Game Type", std::string(GameTypeName(gameType))}});
    Send(NewGameEventName(gameType), EmptyDict());
}

void AnalyticsManager::OnContinueGame(GameType gameType) {
    currentGameType = gameType;
    Send("Continue Game", {{"Game Type", std::string(GameTypeName(gameType))}});
    Send(ContinueGameEventName(gameType), EmptyDict());
}

void AnalyticsManager::OnLevelCompleted(int levelID) {
    Send("Completed Level", {{"Level beaten", levelID}});
    Send(CompletedLevelEventName(levelID), EmptyDict());
}

void AnalyticsManager::OnGameSceneLoaded() {
    // Each visit counts from 0 again: rooms 1, 2, 3, back to 2, then 3 and 4 report 1, 2, 3, 4,
    // and the next visit can report 1 once more.
    highestRoomReached = 0;
    // An unknown challenge length keeps the last type rather than guessing one.
    if (const auto type = GameProgression::Instance().CurrentGameType()) {
        currentGameType = *type;
    }
}

// Only a new furthest room of this visit counts, so going back after a wrong door and walking
// the same rooms again reports nothing; room 0 is where every visit starts.
void AnalyticsManager::OnCurrentRoomTransitionCompleted(int roomID) {
    if (roomID <= highestRoomReached) {
        return;
    }
    highestRoomReached = roomID;
    Send("Reached Room", {{"Current Game Mode", std::string(GameTypeName(currentGameType))},
                          {"Reached Room", roomID}});
}

void AnalyticsManager::OnLeft() {
    AddMove("Left");
    TryLaunchMoveEvent();
}

void AnalyticsManager::OnRight() {
    AddMove("Right");
    TryLaunchMoveEvent();
}

void AnalyticsManager::OnAchievement(const std::string& name) {
    Send("Achievement", {{"Name", name}});
}

void AnalyticsManager::AddMove(const std::string& move) {
    // The number comes from the current size, so it restarts at "Move 1" after a block is sent.
    // Restored moves are added first and take the lowest numbers.
    moveDict.emplace_back("Move " + std::to_string(moveDict.size() + 1), move);
}

void AnalyticsManager::TryLaunchMoveEvent() {
    // The test is for too few rather than for an exact size, because restored moves are added
    // without passing through here.
    if (moveDict.size() < static_cast<std::size_t>(Constants::ANALYTICS_MOVE_EVENT_CAPS)) {
        return;
    }
    Send("Moves", moveDict);
    // Without this the next move would send the same block again with one move more.
    moveDict.clear();
}

// The saved moves are taken out of the store once they are pending again: left there, every
// later start would add them once more and they would be counted again and again.
void AnalyticsManager::CheckSavedMoves() {
    Prefs& prefs = Prefs::Instance();
    const std::string saved = prefs.GetString(SAVED_MOVES_PREFSKEY, "");
    if (saved.empty()) {
        return;
    }
    // The view points into saved, which must stay unchanged during the loop; AddMove gets its own
    // copy of each piece. "Left,Right," yields Left, then Right, then an empty rest that ends the
    // loop. Without a last comma the final piece is still added before the break.
    std::string_view rest = saved;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view piece = rest.substr(0, comma);
        if (!piece.empty()) {
            AddMove(std::string(piece));
        }
        if (comma == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(comma + 1);
    }
    prefs.DeleteKey(SAVED_MOVES_PREFSKEY);
}

// Only the values are stored, since AddMove rebuilds the numbered keys: a Left and a Right become
// "Left,Right,", the form CheckSavedMoves reads. moveDict is not cleared, so the same moves would
// also be sent if play went on.
void AnalyticsManager::SaveMoves() {
    if (moveDict.empty()) {
        return;
    }
    std::string joined;
    for (const auto& [key, value] : moveDict) {
        // std::get throws for a value that is not a string; AddMove, which makes the entries,
        // stores strings only.
        joined += std::get<std::string>(value);
        joined += ',';
    }
    Prefs::Instance().SetString(SAVED_MOVES_PREFSKEY, joined);
}

} // namespace doorsworth
