#pragma once

#include "engine/core/Component.h"

namespace doorsworth {

// Placed in the first scene. When it is created it runs the game's one-time start-up (Boot)
// and then destroys its object; a Bootstrap of a scene loaded again only destroys itself.
class Bootstrap : public engine::Component {
public:
    void Awake() override;

    // Points the texts at the engine's resources and hands Boot the services of the layers
    // above the game's core. Bootstrap does it before the start-up; tools and tests that call
    // Boot::Touch themselves may call it first.
    static void InstallBootServices();
};

} // namespace doorsworth
