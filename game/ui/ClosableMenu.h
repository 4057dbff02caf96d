#pragma once

namespace doorsworth {

// A panel's component that must hear when the back key closes its panel (the pause menu
// resumes the game). The navigator calls Close on the one it finds on the panel or below it,
// then closes the panel itself.
class ClosableMenu {
public:
    virtual ~ClosableMenu() = default;
    virtual void Close() = 0;
};

} // namespace doorsworth
