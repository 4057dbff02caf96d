/*
 * Forwards operations that scene data calls by name to the navigator, the input menu and the
 * achievements screens, keeping no state of its own.
 */
#include "ui/MenusBridge.h"

#include "input/InputMenu.h"
#include "services/AchievementsManager.h"
#include "ui/AchievementsScreen.h"
#include "ui/Menus.h"

#include "engine/platform/Platform.h"

namespace doorsworth {

// Bindings refer to these strings, not to the C++ names, so a method can be renamed freely while
// its string must stay.
void MenusBridge::Describe(engine::TypeBuilder<MenusBridge> type) {
    type.Operation("Back", &MenusBridge::Back)
        .Operation("DisplaySuperLevelPopup", &MenusBridge::DisplaySuperLevelPopup)
        .Operation("ShowAchievements", &MenusBridge::ShowAchievements)
        .Operation("OpenDefaultMenu", &MenusBridge::OpenDefaultMenu);
}

void MenusBridge::Back() {
    Menus::Instance().Back();
}

void MenusBridge::DisplaySuperLevelPopup() {
    Menus::Instance().DisplaySuperLevelPopup();
}

void MenusBridge::ShowAchievements() {
    if (engine::Platform::Current() == engine::PlatformId::Android) {
        AchievementsManager::Instance().ShowAchievementsUI();
        return;
    }
    AchievementsScreen::Open();
}

void MenusBridge::OpenDefaultMenu() {
    InputMenu::OpenDefaultMenu();
}

} // namespace doorsworth
