#pragma once

#include "core/EventConnection.h"
#include "input/MenuNavigator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"

#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace doorsworth {

class UIItem;

// The one navigator of the menus. It knows the current panel, keeps the back stack of the
// panels that led to it, lists the navigable widgets of the current panel, remembers the
// selected one and hands it the directions and the confirm key that the menu input publishes.
// It also owns the two game-wide prompts (quit, super level), quitting and the entry into
// scene changes.
//
// Panels announce themselves through RegisterMenuOnEnable when they become active. The
// navigation state survives a scene change only through the unloading of "TransitionScreen":
// its unloading comes after the next scene's panels have registered, every other unloading
// starts afresh.
//
// Made by the start-up (Touch) and kept until the process ends; main thread only.
class Menus : public MenuNavigator {
public:
    static constexpr const char* MAIN_MENU_PANEL = "MainMenuPanel";
    static constexpr const char* PAUSE_MENU_PANEL = "PauseMenu";
    static constexpr const char* RESULTS_MENU_PANEL = "ResultsMenuPanel";

    static Menus& Instance();
    static void Touch();
    // Tests: forgets the navigator, as if the process had just started.
    static void ResetInstance();

    Menus(const Menus&) = delete;
    Menus& operator=(const Menus&) = delete;
    ~Menus() override;

    engine::GameObject* CurrentMenu() const { return currentMenu.Get(); }
    void SetCurrentMenu(engine::GameObject* menu) { currentMenu = menu; }
    // Oldest first; the last entry is the panel Back returns to. Destroyed panels read as none.
    const std::vector<engine::Weak<engine::GameObject>>& PreviousMenus() const {
        return previousMenus;
    }
    const std::vector<engine::Weak<UIItem>>& Items() const { return items; }
    int SelectedIndex() const { return selectedIndex; }

    // A panel has become active (RegisterMenuOnEnable).
    void OnMenuEnable(engine::GameObject& menu);
    void UpdateSelectableButtonsList();
    // The highlight at once, the selection one frame later (the panel finishes waking first).
    void SelectItem(UIItem& item);
    // Keeps the index in step with selections made by the widgets (and by pointer or touch).
    void SelectMenuItem(UIItem& item);
    void SelectNextMenuItem();
    void SelectPreviousMenuItem();

    void OnMenuUp();
    void OnMenuDown();
    void OnMenuLeft();
    void OnMenuRight();
    void OnPressSelectedButton();

    bool HasCurrentMenu() const override { return CurrentMenu() != nullptr; }
    bool CanGoBack() const override;
    bool WantsBackKeyWithoutPlay() const override;
    void Back() override;
    void CloseCurrentMenu();

    void ShowQuitGamePopup() override;
    void DisplaySuperLevelPopup();

    // Starts a change to `scene` through the loading screens. A name that names no scene is
    // logged and the current scene stays.
    static void GotoScene(const std::string& scene);
    // Stores the analytics' pending moves and ends the application.
    static void Quit();
    // What ending the game keeps, however it ends (the quit button, closing the window): the
    // moves analytics has not sent yet and the play time since the statistics last counted.
    static void SaveBeforeQuit();

    void OnSceneUnloaded(const engine::Scene& scene);

private:
    Menus();

    // The selected widget when it can take input now, else null.
    UIItem* SelectedLiveItem() const;
    void Step(int delta);

    std::vector<engine::Weak<UIItem>> items;
    int selectedIndex = 0;
    engine::Weak<engine::GameObject> currentMenu;
    std::vector<engine::Weak<engine::GameObject>> previousMenus;
    int unloadedListener = 0;
    EventConnections connections_;
};

} // namespace doorsworth
