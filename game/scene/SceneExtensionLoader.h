#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/render/SpriteRenderer.h"

namespace doorsworth {

// A left and a right side picture for a scene on wide screens; both renderers are disabled in
// the scene data and stay so on other screens. Each kind of scene has its own pictures.
class SceneExtensionLoader : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<SceneExtensionLoader> type);

    void Start() override;
    virtual void LoadExtension() {}

    // Set up with the scene; point into it.
    engine::Weak<engine::SpriteRenderer> extensionLeft;
    engine::Weak<engine::SpriteRenderer> extensionRight;

protected:
    // Enables both renderers; false when one is missing.
    bool EnableBoth();
};

} // namespace doorsworth
