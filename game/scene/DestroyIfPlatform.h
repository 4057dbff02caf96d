#pragma once

#include "scene/PlatformSelection.h"

#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"

namespace doorsworth {

// Removes its whole object, when created, on the platforms selected.
class DestroyIfPlatform : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<DestroyIfPlatform> type);

    void Awake() override;

    PlatformSelection platforms;
};

} // namespace doorsworth
