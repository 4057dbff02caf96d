/*
 * Turns the enabling and disabling of the panel into the pause-opened and pause-closed events,
 * with open_ keeping the two in pairs. Close can be called directly or reached through OnDisable,
 * and whichever comes first does the work. Both buttons leave by going to another scene through
 * Menus.
 */
#include "screens/PauseMenu.h"

#include "core/Constants.h"
#include "core/GameEventManager.h"
#include "model/GameProgression.h"
#include "ui/Menus.h"

namespace doorsworth {

void PauseMenu::Describe(engine::TypeBuilder<PauseMenu> type) {
    type.Field("pauseButton", &PauseMenu::pauseButton)
        .Field("restartButton", &PauseMenu::restartButton)
        .Operation("Close", &PauseMenu::Close)
        .Operation("BackToMainMenu", &PauseMenu::BackToMainMenu)
        .Operation("RestartChallenge", &PauseMenu::RestartChallenge);
}

void PauseMenu::OnEnable() {
    open_ = true;
    GameEventManager::Instance().DispatchPauseMenuOpened();
    // Searched by name only while no object is held. Close drops the reference, so the next
    // opening searches again.
    if (!pauseButton) {
        pauseButton = engine::GameObject::Find(PAUSE_BUTTON_NAME);
    }
    if (engine::GameObject* button = pauseButton.Get()) {
        button->SetActive(false);
    }
    if (engine::GameObject* restart = restartButton.Get();
        restart != nullptr && !GameProgression::Instance().IsChallengeMode()) {
        restart->SetActive(false);
    }
}

void PauseMenu::OnDisable() {
    Close();
}

void PauseMenu::Close() {
    // Closing and then disabling the panel gets here twice. The flag lets out one closed event per
    // opening.
    if (!open_) {
        return;
    }
    open_ = false;
    if (engine::GameObject* button = pauseButton.Get()) {
        button->SetActive(true);
    }
    pauseButton.Reset();
    GameEventManager::Instance().DispatchPauseMenuClosed();
}

void PauseMenu::BackToMainMenu() {
    Menus::GotoScene(Constants::SceneMainMenu);
}

void PauseMenu::RestartChallenge() {
    GameProgression& progression = GameProgression::Instance();
    if (!progression.IsChallengeMode()) {
        return;
    }
    progression.StartChallengeModeProgression();
    Menus::GotoScene(Constants::SceneGame);
}

} // namespace doorsworth
