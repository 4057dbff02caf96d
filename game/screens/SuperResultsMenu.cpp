/*
 * Waits for the end of the super level and then shows the results with the run's time. Start
 * decides whether the component stays at all; if it does, the level event is filtered by its id,
 * and only the super level goes on to fill the panel. Showing the panel and formatting the time
 * are left to the shared results helpers.
 */
#include "screens/SuperResultsMenu.h"

#include "core/Constants.h"
#include "core/GameEventManager.h"
#include "loc/Loc.h"
#include "loc/LocFormat.h"
#include "model/GameProgression.h"
#include "model/GameStats.h"
#include "screens/ResultsPanel.h"

namespace doorsworth {

void SuperResultsMenu::Describe(engine::TypeBuilder<SuperResultsMenu> type) {
    type.Field("titleText", &SuperResultsMenu::titleText)
        .Field("scoreText", &SuperResultsMenu::scoreText)
        .Field("inputBlockingImage", &SuperResultsMenu::inputBlockingImage);
}

void SuperResultsMenu::Start() {
    const GameProgression& progression = GameProgression::Instance();
    if (progression.IsChallengeMode() || progression.IsInfiniteMode()) {
        engine::GameObject::Destroy(Object());
        // Returning here keeps an object that is being destroyed from subscribing.
        return;
    }
    connections_.Add(GameEventManager::Instance().OnLevelCompleted.Subscribe(
        this, &SuperResultsMenu::OnLevelCompleted));
}

void SuperResultsMenu::OnDestroy() {
    // Drops the subscription, so the event hub does not call into a destroyed component.
    connections_.Clear();
}

void SuperResultsMenu::OnLevelCompleted(int levelID) {
    if (levelID == Constants::SUPER_LEVEL_ID) {
        OnSuperLevelCompleted();
    }
}

void SuperResultsMenu::OnSuperLevelCompleted() {
    results::Show(Object(), inputBlockingImage);
    if (engine::Text* title = titleText.Get()) {
        title->text = FormatLoc(Loc::Instance().Get("SuperLevelCompleted"), {});
    }
    if (engine::Text* score = scoreText.Get()) {
        // Both texts are optional and the panel appears without them. A chrono of 185.7 s reads
        // "3:05", the fraction being cut.
        score->text = results::MinutesSeconds(GameStats::Instance().SuperLevelChrono());
    }
}

} // namespace doorsworth
