#pragma once

#include "engine/core/Component.h"

namespace doorsworth {

// Starts the current fader without a wait, for animation events and buttons.
class ScreenFaderProxyComponent : public engine::Component {
public:
    void StartFade();
};

} // namespace doorsworth
