/*
 * Shows the result when a challenge's time runs out and offers two ways to play again. Start
 * subscribes Init to the timer's finish event, and connections_ keeps that subscription until
 * OnDestroy clears it. Init turns inputs off, shows the panel and fills its texts. One restart
 * begins a new challenge progression, the other restarts the current level and the timer; both
 * then go to the game scene.
 */
#include "screens/ChallengeResultsMenu.h"

#include "core/Constants.h"
#include "core/GameEventManager.h"
#include "input/Inputs.h"
#include "loc/Loc.h"
#include "loc/LocFormat.h"
#include "model/Game.h"
#include "model/GameProgression.h"
#include "model/Level.h"
#include "screens/ResultsPanel.h"
#include "ui/Menus.h"

#include <string>

namespace doorsworth {

void ChallengeResultsMenu::Describe(engine::TypeBuilder<ChallengeResultsMenu> type) {
    type.Field("titleText", &ChallengeResultsMenu::titleText)
        .Field("scoreText", &ChallengeResultsMenu::scoreText)
        .Field("inputBlockingImage", &ChallengeResultsMenu::inputBlockingImage)
        .Operation("RestartWithNewChallenge", &ChallengeResultsMenu::RestartWithNewChallenge)
        .Operation("RestartWithSameChallenge", &ChallengeResultsMenu::RestartWithSameChallenge);
}

void ChallengeResultsMenu::Start() {
    if (!GameProgression::Instance().IsChallengeMode()) {
        engine::GameObject::Destroy(Object());
        // Returning here keeps an object marked for destruction from subscribing to the event.
        return;
    }
    connections_.Add(GameEventManager::Instance().OnChallengeModeTimerFinished.Subscribe(
        this, &ChallengeResultsMenu::Init));
}

void ChallengeResultsMenu::OnDestroy() {
    connections_.Clear();
}

void ChallengeResultsMenu::Init() {
    Inputs::Enabled = false;
    results::Show(Object(), inputBlockingImage);
    const int minutes = GameProgression::Instance().CurrentGameInfo().ChallengeModeAllottedTime;
    if (engine::Text* title = titleText.Get()) {
        title->text = FormatLoc(Loc::Instance().Get("XMinutesChallenge"),
                                {std::to_string(minutes), results::MinutesUnit(minutes)});
    }
    // The score stays 0 when there is no current game or the game has no level.
    int best = 0;
    if (Game* game = Game::CurrentGame(); game != nullptr && game->CurrentLevel() != nullptr) {
        best = game->CurrentLevel()->MaxRoomReached();
    }
    if (engine::Text* score = scoreText.Get()) {
        score->text = std::to_string(best);
    }
}

void ChallengeResultsMenu::RestartWithNewChallenge() {
    GameProgression::Instance().StartChallengeModeProgression();
    Menus::GotoScene(Constants::SceneGame);
}

void ChallengeResultsMenu::RestartWithSameChallenge() {
    if (Game* game = Game::CurrentGame(); game != nullptr && game->CurrentLevel() != nullptr) {
        game->CurrentLevel()->RestartLevel(true);
    }
    GameEventManager::Instance().DispatchRestartTimer();
    // Undoes the switch-off made in Init, so the repeated challenge accepts input.
    Inputs::Enabled = true;
    Menus::GotoScene(Constants::SceneGame);
}

} // namespace doorsworth
