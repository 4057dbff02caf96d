#pragma once

#include "scene/PlatformSelection.h"

#include "engine/core/Component.h"

namespace doorsworth {

// Removes its whole object, when created, on the platforms selected.
class DestroyIfPlatform : public engine::Component {
public:
    void Awake() override;

    PlatformSelection platforms;
};

} // namespace doorsworth
