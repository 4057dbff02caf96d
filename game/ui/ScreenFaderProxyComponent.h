#pragma once

#include "engine/core/Component.h"
#include "engine/data/ComponentRegistry.h"

namespace doorsworth {

// Starts the current fader without a wait, for animation events and buttons.
class ScreenFaderProxyComponent : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<ScreenFaderProxyComponent> type);

    void StartFade();
};

} // namespace doorsworth
