#pragma once

#include "engine/core/Component.h"
#include "engine/data/ComponentRegistry.h"

namespace doorsworth {

// The navigator's operations for button bindings and animation events in the scenes.
class MenusBridge : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<MenusBridge> type);

    void Back();
    void DisplaySuperLevelPopup();
    // The platform's achievements screen on Android; elsewhere the game's own screen
    // (AchievementsScreen), with a log line when no open scene has one.
    void ShowAchievements();
    // What the back key opens when no menu is open (the pause panel of "Game" and "Boss"), for
    // an on-screen pause button.
    void OpenDefaultMenu();
};

} // namespace doorsworth
