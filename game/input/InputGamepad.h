#pragma once

#include "engine/core/Component.h"

namespace doorsworth {

// A gamepad's door choices on a desktop: the d-pad's left or right, or the left stick leaned
// past STICK_THRESHOLD, publishes OnLeft or OnRight once; the stick must come back inside
// STICK_REARM before it counts again. Silent while a menu is open or input is off, like the
// keyboard.
class InputGamepad : public engine::Component {
public:
    static constexpr float STICK_THRESHOLD = 0.5f;
    static constexpr float STICK_REARM = 0.3f;

    void Update() override;

private:
    bool stickArmed = true;
};

} // namespace doorsworth
