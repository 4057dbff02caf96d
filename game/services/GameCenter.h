#pragma once

#include "core/EventConnection.h"
#include "core/GameType.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace doorsworth {

// Sign-in and leaderboards over engine::SocialService::Instance() (looked up at every use).
// It signs the player in at every room-scene load, remembers which kind of game the scene
// plays, and reports the best room of a finished endless or challenge game, unless the game
// was paused, to the leaderboard named after its game type. A failed sign-in is told to the
// player on the main menu, and whenever the leaderboards are asked for afterwards.
//
// One process-wide instance made on first use. Main thread only.
class GameCenter {
public:
    // Opens the prompt panel with a question and one button that only closes it. The menus set
    // it; without one the message goes to the log.
    using FailedLoginPresenter =
        std::function<void(const std::string& question, const std::string& button)>;

    static GameCenter& Instance();
    static void Touch() { Instance(); }
    // Tests only: destroys the instance (unsubscribing it); the next use makes a fresh one.
    static void ResetInstance();
    static void SetFailedLoginPresenter(FailedLoginPresenter presenter);

    ~GameCenter() = default;
    GameCenter(const GameCenter&) = delete;
    GameCenter& operator=(const GameCenter&) = delete;

    // Makes sure the player is signed in, then runs `callback` (may be empty).
    void Authenticate(std::function<void()> callback);
    void ShowLeaderboard();
    void ShowFailedLoginPopup();
    // The answer to a score report; nothing depends on it.
    static void ReportValidator(bool result);

    // Hub handlers.
    void OnGameSceneLoaded();
    void OnGameCompleted(int bestRoomID);

    GameType CurrentGameType() const { return currentGameType; }
    bool LoginFailed() const { return loginFailed; }

    // The leaderboard of a game type; none for the campaign.
    static std::optional<std::string> LeaderboardId(GameType gameType);

private:
    GameCenter();

    GameType currentGameType = GameType::CampaignMode;
    bool loginFailed = false;
    // Last, so the entries go before anything their handlers use.
    EventConnections connections_;
};

} // namespace doorsworth
