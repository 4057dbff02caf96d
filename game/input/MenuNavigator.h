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
    // The current menu is the results of a finished challenge or super level: play has ended
    // and gameplay input is off, yet the back key must still lead out (to the main menu).
    virtual bool ShowsResults() const = 0;

    static MenuNavigator* Current();
    static void SetCurrent(MenuNavigator* navigator);
};

} // namespace doorsworth
