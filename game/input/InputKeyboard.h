#pragma once

#include "engine/core/Component.h"

namespace doorsworth {

// The left and right keys (the arrows, A and D, the keypad's 4 and 6: DirectionKeys) as the two
// gameplay commands: the moment a key goes down publishes OnLeft or OnRight; a held key
// publishes once, and when both go down together only OnLeft counts.
class InputKeyboard : public engine::Component {
public:
    void Update() override;
};

} // namespace doorsworth
