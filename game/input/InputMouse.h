#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace doorsworth {

// Clicks, taps and horizontal swipes as the two gameplay commands. A release that moved more
// than MIN_SWIPE_DIST pixels sideways within MAX_SWIPE_TIME seconds of its press is a swipe in
// that direction; one that moved less is a click on the left or right half of the screen.
// Presses that start over UI (menus, the pause button) never count. Touch screens report their
// first touch as mouse button 0, so taps and swipes take the same path.
class InputMouse : public engine::Component {
public:
    static constexpr float MIN_SWIPE_DIST = 100.0f;
    static constexpr float MAX_SWIPE_TIME = 3.0f;

    void Update() override;
    // Whether a press now may start a command.
    static bool IsValidInput();

private:
    bool mouseDown = false;
    engine::Vector2 mouseDownPos;
    float mouseDownTime = 0.0f;
};

} // namespace doorsworth
