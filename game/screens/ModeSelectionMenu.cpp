/*
 * Routes the mode buttons to a further panel or straight into a game. The run is first put in
 * place in GameProgression and the event or scene change follows, so what comes next finds the
 * chosen run. Infinite mode is one load call with a flag: true starts a new run, false takes up
 * the saved one.
 */
#include "screens/ModeSelectionMenu.h"

#include "core/Constants.h"
#include "core/GameEventManager.h"
#include "model/GameProgression.h"
#include "ui/Menus.h"

namespace doorsworth {

void ModeSelectionMenu::Describe(engine::TypeBuilder<ModeSelectionMenu> type) {
    type.Field("infiniteMenu", &ModeSelectionMenu::infiniteMenu)
        .Field("campaignMenu", &ModeSelectionMenu::campaignMenu)
        .Field("challengeMenu", &ModeSelectionMenu::challengeMenu)
        .Operation("OnClickChallenge", &ModeSelectionMenu::OnClickChallenge)
        .Operation("OnClickPlay", &ModeSelectionMenu::OnClickPlay)
        .Operation("OnClickInfiniteMode", &ModeSelectionMenu::OnClickInfiniteMode);
}

void ModeSelectionMenu::OnClickPlay() {
    GameProgression& progression = GameProgression::Instance();
    if (progression.AllProgressionsEmpty()) {
        // A profile that is already current is kept. Otherwise the first empty one has to be set
        // before the load, which is given no profile of its own.
        if (progression.CurrentProfileIndex() == GameProgression::NO_PROFILE_ID) {
            progression.SetCurrentProfileIndex(progression.GetFirstEmptyProfile());
        }
        progression.LoadProgression();
        GameEventManager::Instance().DispatchNewGame(GameType::CampaignMode);
        return;
    }
    if (engine::GameObject* campaign = campaignMenu.Get()) {
        campaign->SetActive(true);
    }
    // The parent's deactivation takes this menu's own object down with it, so it comes after the
    // campaign panel is opened.
    if (engine::GameObject* parent = Object().Parent()) {
        parent->SetActive(false);
    }
}

void ModeSelectionMenu::OnClickInfiniteMode() {
    GameProgression& progression = GameProgression::Instance();
    if (progression.InfiniteProgressionExists()) {
        // Nothing is loaded on this path, so the click alone does not replace a saved run, even
        // when no panel is assigned.
        if (engine::GameObject* infinite = infiniteMenu.Get()) {
            infinite->SetActive(true);
        }
        return;
    }
    progression.LoadInfiniteModeProgression(true);
    Menus::GotoScene(Constants::SceneGame);
}

void ModeSelectionMenu::OnClickChallenge() {
    if (engine::GameObject* challenge = challengeMenu.Get()) {
        challenge->SetActive(true);
    }
}

void InfiniteMenu::Describe(engine::TypeBuilder<InfiniteMenu> type) {
    type.Operation("OnClickContinue", &InfiniteMenu::OnClickContinue)
        .Operation("OnClickNewGame", &InfiniteMenu::OnClickNewGame);
}

void InfiniteMenu::OnClickContinue() {
    GameProgression::Instance().LoadInfiniteModeProgression(false);
    Menus::GotoScene(Constants::SceneGame);
}

void InfiniteMenu::OnClickNewGame() {
    // Starts afresh although a saved run may exist; the panel's other button is the one that keeps
    // it.
    GameProgression::Instance().LoadInfiniteModeProgression(true);
    Menus::GotoScene(Constants::SceneGame);
}

} // namespace doorsworth
