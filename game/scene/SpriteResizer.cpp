/*
 * On a wide screen, multiplies the local x and y scale of each renderer that still exists, so a
 * sprite at (2, 1) with a factor of 1.5 ends at (3, 1.5); one listed twice is scaled twice.
 */
#include "scene/SpriteResizer.h"

#include "scene/CameraSize.h"

#include "engine/core/GameObject.h"
#include "engine/data/ComponentRegistry.h"

namespace doorsworth {

void SpriteResizer::Start() {
    if (!CameraSize::isWideScreen) {
        return;
    }
    for (const auto& renderer : sprites) {
        if (renderer) {
            engine::Transform& t = renderer->GetTransform();
            const engine::Vector2 s = t.LocalScale();
            t.SetLocalScale({s.x * scale, s.y * scale});
        }
    }
}

void SpriteResizer::Describe(engine::TypeBuilder<SpriteResizer> type) {
    type.Field("sprites", &SpriteResizer::sprites).Field("scale", &SpriteResizer::scale);
}

} // namespace doorsworth
