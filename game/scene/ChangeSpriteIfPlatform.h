#pragma once

#include "scene/PlatformSelection.h"

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <memory>

namespace doorsworth {

// Swaps a renderer's picture, when created, on the platforms selected (a remote instead of a
// finger on the TV, say). The renderer is set up with the scene.
class ChangeSpriteIfPlatform : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<ChangeSpriteIfPlatform> type);

    void Awake() override;

    PlatformSelection platforms;
    engine::Weak<engine::SpriteRenderer> spriteRenderer;
    std::shared_ptr<const engine::Sprite> sprite;
};

} // namespace doorsworth
