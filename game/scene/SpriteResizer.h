#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/render/SpriteRenderer.h"

#include <vector>

namespace doorsworth {

// Scales a set of sprites by one factor on wide screens, once, when it starts; on other
// screens it leaves them alone. The renderers are set up with the scene.
class SpriteResizer : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<SpriteResizer> type);

    void Start() override;

    std::vector<engine::Weak<engine::SpriteRenderer>> sprites;
    float scale = 1.0f;
};

} // namespace doorsworth
