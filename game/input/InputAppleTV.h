#pragma once

#include "engine/core/Component.h"

namespace doorsworth {

// Swipes on the TV remote's touch surface, read as the "Horizontal" axis: a touch publishes at
// most one command, when it first passes SWIPE_INPUT_THRESHOLD either way, and the axis must
// come back to exactly 0 (the finger lifted) before the next. A new component waits for that 0
// before its first command, so a finger already down when the scene starts does nothing.
class InputAppleTV : public engine::Component {
public:
    static constexpr float SWIPE_INPUT_THRESHOLD = 0.15f;

    void Update() override;

private:
    bool inputHandled = true;
    bool isReset = false;
};

} // namespace doorsworth
