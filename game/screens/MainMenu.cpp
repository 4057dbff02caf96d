/*
 * Starts the main menu and decides where Play leads. Start wires the events and the quit button,
 * then either asks a prompt or begins the check for a server message. OnClickPlay has three ways
 * out: a new game, the mode panel, or resuming a profile. A new game opens no scene here: its
 * event comes back to TriggerIntroAnim and HideCanvas. Resuming loads the profile first, because
 * CampaignScene works from the current game info.
 */
#include "screens/MainMenu.h"

#include "core/Constants.h"
#include "core/GameEventManager.h"
#include "input/Inputs.h"
#include "model/GameInfo.h"
#include "model/GameProgression.h"
#include "screens/MainMenuPrompts.h"
#include "services/InGameMessage.h"
#include "ui/Menus.h"

#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace doorsworth {

void MainMenu::Describe(engine::TypeBuilder<MainMenu> type) {
    type.Field("modeSelectionMenu", &MainMenu::modeSelectionMenu)
        .Field("animator", &MainMenu::animator)
        .Field("inGameMessagePopup", &MainMenu::inGameMessagePopup)
        .Operation("OnClickPlay", &MainMenu::OnClickPlay)
        .Operation("RateApp", &MainMenu::RateApp)
        .Operation("ShowLeaderboard", &MainMenu::ShowLeaderboard)
        .Operation("ShowAchievements", &MainMenu::ShowAchievements);
}

void MainMenu::Start() {
    // A scene left while gameplay input was off (the tutorial, a boss's intro) must not leave
    // the main menu without its back key; its own intro turns the input off again.
    Inputs::Enabled = true;
    // The height is checked before it divides, and both sides are cast to float because an integer
    // ratio would drop the fraction the comparison needs.
    const int height = engine::Screen::Height();
    if (height > 0 && static_cast<float>(engine::Screen::Width()) / static_cast<float>(height) >
                          Constants::ASPECT_RATIO_1080) {
        if (auto* column = Object().GetComponent<engine::VerticalLayoutGroup>()) {
            column->padding.left = WIDE_SCREEN_LEFT_PADDING;
        }
    }
    auto& hub = GameEventManager::Instance();
    connections_.Add(hub.OnNewGame.Subscribe(this, &MainMenu::TriggerIntroAnim));
    connections_.Add(hub.OnNewGame.Subscribe(this, &MainMenu::HideCanvas));
    if (engine::GameObject* quit = engine::GameObject::Find(QUIT_BUTTON_NAME)) {
        if (auto* button = quit->GetComponent<engine::Button>()) {
            // The listener captures nothing, so it does not depend on this menu still existing.
            button->onClick.AddListener([] { Menus::Instance().ShowQuitGamePopup(); });
        }
    }
    // At most one question a visit, and the server's message only when none was due.
    if (MainMenuPrompts::AskOneIfDue()) {
        return;
    }
    // The answer may come later, so the callback holds the popup weakly and looks it up again when
    // there is a message to show.
    StartRoutine(InGameMessage::GetNextMessageToDisplay(
        [popup = inGameMessagePopup](const std::string& message) {
            if (InGameMessagePopup* shown = popup.Get()) {
                shown->Show(message);
            }
        }));
}

void MainMenu::OnDestroy() {
    connections_.Clear();
}

std::string MainMenu::CampaignScene(const GameInfo& info) {
    const int level = info.CurrentLevelId;
    if (level == Constants::TUTORIAL_LEVEL_ID) {
        return Constants::SceneTutorial;
    }
    // The boss is next only on the furthest floor reached, once all its rooms are passed. If that
    // floor has 10 rooms, MaxRoomReached 10 gives the boss and 9 gives the game scene. The range
    // tests come first because `level - 1` is used as an index.
    if (level >= Constants::FIRST_LEVEL_ID && level <= Constants::NB_LEVELS &&
        level == info.MaxLevelId && level - 1 < static_cast<int>(info.NbRoomsPerLevel.size()) &&
        info.MaxRoomReached >= info.NbRoomsPerLevel[static_cast<std::size_t>(level - 1)]) {
        return Constants::SceneBossFight;
    }
    return Constants::SceneGame;
}

void MainMenu::OnClickPlay() {
    GameProgression& progression = GameProgression::Instance();
    if (progression.AllProgressionsEmpty()) {
        // A new game needs a profile to be saved under.
        int profile = progression.CurrentProfileIndex();
        if (profile == GameProgression::NO_PROFILE_ID) {
            profile = progression.GetFirstEmptyProfile();
        }
        // The profile is loaded before the event goes out, so the event's handlers run after the
        // load.
        progression.LoadProgression(profile);
        GameEventManager::Instance().DispatchNewGame(GameType::CampaignMode);
        return;
    }
    if (engine::GameObject* modes = modeSelectionMenu.Get()) {
        modes->SetActive(true);
        return;
    }
    // Reached only when the mode panel is absent. Some profile is in use by now, so the first used
    // one can stand in when no last one is recorded.
    int profile = progression.GetLastUsedProfile();
    if (profile == GameProgression::NO_PROFILE_ID) {
        profile = progression.GetFirstUsedProfile();
    }
    progression.LoadProgression(profile);
    GameEventManager::Instance().DispatchContinueGame(GameType::CampaignMode);
    GotoCampaignScene();
}

void MainMenu::GotoCampaignScene() {
    Menus::GotoScene(CampaignScene(GameProgression::Instance().CurrentGameInfo()));
}

void MainMenu::RateApp() {
    MainMenuPrompts::RateApp();
}

void MainMenu::TriggerIntroAnim(GameType) {
    // Input stays off while the intro plays; the next Start of a main menu turns it on again.
    Inputs::Enabled = false;
    if (animator) {
        animator->SetTrigger(NEW_GAME_TRIGGER);
    }
}

void MainMenu::HideCanvas(GameType) {
    if (engine::GameObject* parent = Object().Parent()) {
        parent->SetActive(false);
    }
}

} // namespace doorsworth
