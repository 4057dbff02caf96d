#pragma once

#include "core/EventConnection.h"
#include "core/GameType.h"
#include "ui/InGameMessagePopup.h"

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/data/ComponentRegistry.h"

#include <string>

namespace doorsworth {

// The root panel of the main menu ("MainMenuPanel"): Play, and Quit wired to the quit prompt.
// Play with no campaign profile starts a new game: OnNewGame plays the menu's intro animation
// (trigger "PlayNewGameAnim") and hides the menu; the intro's last event calls
// MainMenuIntro.OnIntroAnimationEnded, which opens the tutorial. With a profile, Play opens the
// mode selection panel; until the scene has one it resumes the last campaign profile where it
// stands (its floor, or its boss when every room of the floor is passed).
//
// When it starts it asks at most one question (MainMenuPrompts); when none is due, it asks the
// game's web server for the day's message and shows it in `inGameMessagePopup`; the check ends
// with the menu. On screens wider than 16:9 a vertical layout group on the panel, if it has
// one, moves its column 25 units to the left.
class MainMenu : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<MainMenu> type);

    static constexpr const char* QUIT_BUTTON_NAME = "ButtonQuit";
    static constexpr const char* NEW_GAME_TRIGGER = "PlayNewGameAnim";
    static constexpr int WIDE_SCREEN_LEFT_PADDING = -25;

    void Start() override;
    void OnDestroy() override;

    void OnClickPlay();
    // Opens the scene the current campaign profile stands in (the tutorial for a new game).
    static void GotoCampaignScene();
    void RateApp();
    // The platform's leaderboards and achievements are not offered from this panel.
    void ShowLeaderboard() {}
    void ShowAchievements() {}
    void TriggerIntroAnim(GameType gameType);
    void HideCanvas(GameType gameType);

    // The scene a campaign profile resumes in: "Tutorial", "Boss" or "Game".
    static std::string CampaignScene(const class GameInfo& info);

    engine::Weak<engine::GameObject> modeSelectionMenu;
    engine::Weak<engine::Animator> animator;
    engine::Weak<InGameMessagePopup> inGameMessagePopup;

private:
    EventConnections connections_;
};

} // namespace doorsworth
