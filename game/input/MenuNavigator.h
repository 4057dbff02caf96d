#pragma once

namespace doorsworth {

// What the menu input needs of the menu navigation, which lives above it (Menus installs
// itself here when it is made). Without one installed no menu is open and the back keys only
// open the scenes' default menus.
class MenuNavigator {
public:
    virtual ~MenuNavigator() = default;

    virtual bool HasCurrentMenu() const = 0;
    virtual bool CanGoBack() const = 0;
    virtual void Back() = 0;
    virtual void ShowQuitGamePopup() = 0;
    // Gameplay input is off, yet the back key must still act: on the results of a finished
    // challenge or super level (it leads out to the main menu), on a panel that answers the key
    // itself (the tutorial's pages, the tutorial boss's explanations) and on a menu opened over
    // one of those (the pause panel over the explanations).
    virtual bool WantsBackKeyWithoutPlay() const = 0;

    static MenuNavigator* Current();
    static void SetCurrent(MenuNavigator* navigator);
};

} // namespace doorsworth
