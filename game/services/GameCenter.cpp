/*
 * Signs the player in to the social service, opens its leaderboards and reports the score of a
 * finished game. Loading a room scene starts the sign-in and notes the game type, which
 * OnGameCompleted later uses to choose the board. A failed sign-in is remembered in loginFailed,
 * and ShowLeaderboard then shows the popup instead of asking again.
 */
#include "services/GameCenter.h"

#include "core/GameEventManager.h"
#include "core/GameServices.h"
#include "loc/Loc.h"
#include "model/Game.h"
#include "model/GameProgression.h"

#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/social/SocialService.h"

#include <utility>

namespace doorsworth {

namespace {

std::unique_ptr<GameCenter>& Slot() {
    struct Held {
        std::unique_ptr<GameCenter> instance;
    };
    return GameServices::Current().State().Get<Held>().instance;
}

GameCenter::FailedLoginPresenter& Presenter() {
    struct Held {
        GameCenter::FailedLoginPresenter presenter;
    };
    return GameServices::Current().State().Get<Held>().presenter;
}

constexpr const char* MAIN_MENU_SCENE = "MainMenu";

} // namespace

GameCenter& GameCenter::Instance() {
    auto& instance = Slot();
    if (!instance) {
        instance.reset(new GameCenter());
    }
    return *instance;
}

void GameCenter::ResetInstance() {
    Slot().reset();
}

void GameCenter::SetFailedLoginPresenter(FailedLoginPresenter presenter) {
    Presenter() = std::move(presenter);
}

GameCenter::GameCenter() {
    auto& hub = GameEventManager::Instance();
    connections_.Add(hub.OnGameSceneLoaded.Subscribe(this, &GameCenter::OnGameSceneLoaded));
    connections_.Add(hub.OnGameCompleted.Subscribe(this, &GameCenter::OnGameCompleted));
}

// The callback runs only for a signed-in player, at once or after the service has answered. A
// failed sign-in drops it, so callers must not count on being called back.
void GameCenter::Authenticate(std::function<void()> callback) {
    auto& social = engine::SocialService::Instance();
    if (social.IsAuthenticated()) {
        if (callback) {
            callback();
        }
        return;
    }
    social.Authenticate([callback = std::move(callback)](bool) {
        if (engine::SocialService::Instance().IsAuthenticated()) {
            if (callback) {
                callback();
            }
            return;
        }
        engine::Log::Warning("GameCenter: signing in failed");
        // The instance may be gone (tests) by the time the service answers.
        auto& self = Slot();
        if (!self) {
            return;
        }
        self->loginFailed = true;
        // In other scenes the failure is only remembered, and the popup waits until the player
        // asks for the leaderboard.
        if (engine::SceneManager::ActiveSceneName() == MAIN_MENU_SCENE) {
            self->ShowFailedLoginPopup();
        }
    });
}

void GameCenter::ShowLeaderboard() {
    if (loginFailed) {
        ShowFailedLoginPopup();
        return;
    }
    Authenticate([] { engine::SocialService::Instance().ShowLeaderboardScreen(); });
}

void GameCenter::ShowFailedLoginPopup() {
    const auto& loc = Loc::Instance();
    const std::string question = loc.Get("NoAuthentification");
    const std::string button = loc.Get("OK");
    // Without a presenter the question goes to the log, so the failure still leaves a trace.
    if (auto& presenter = Presenter()) {
        presenter(question, button);
        return;
    }
    engine::Log::Warning("GameCenter: " + question);
}

void GameCenter::ReportValidator(bool /*result*/) {}

void GameCenter::OnGameSceneLoaded() {
    // Needs no follow-up, but has to come early: OnGameCompleted does not sign in itself and drops
    // the score of a player who is signed out.
    Authenticate(nullptr);
    // An unknown challenge length keeps the last type rather than guessing one.
    if (const auto type = GameProgression::Instance().CurrentGameType()) {
        currentGameType = *type;
    }
}

// The type's name doubles as the board's identifier. Campaign games and types without a name have
// no board, and their scores are not reported.
std::optional<std::string> GameCenter::LeaderboardId(GameType gameType) {
    if (gameType == GameType::CampaignMode) {
        return std::nullopt;
    }
    const std::string name = GameTypeName(gameType);
    if (name.empty()) {
        return std::nullopt;
    }
    return name;
}

void GameCenter::OnGameCompleted(int bestRoomID) {
    if (bestRoomID <= 0 || !engine::SocialService::Instance().IsAuthenticated()) {
        return;
    }
    // A game that was paused reports no score; having no current game at all does not stop the
    // report.
    if (const auto* game = Game::CurrentGame(); game && game->GameWasPaused) {
        return;
    }
    const auto board = LeaderboardId(currentGameType);
    if (!board) {
        return;
    }
    engine::SocialService::Instance().ReportScore(*board, bestRoomID, &GameCenter::ReportValidator);
}

} // namespace doorsworth
