/*
 * Awake puts the configured sprite on the renderer where the platform selection holds; elsewhere,
 * or with no renderer set, the scene's own picture stays as it was.
 */
#include "scene/ChangeSpriteIfPlatform.h"

#include "engine/render/SpriteField.h"
#include "scene/PlatformFields.h"

namespace doorsworth {

void ChangeSpriteIfPlatform::Awake() {
    if (platforms.HoldsForCurrentPlatform() && spriteRenderer) {
        spriteRenderer->sprite = sprite;
    }
}

void ChangeSpriteIfPlatform::Describe(engine::TypeBuilder<ChangeSpriteIfPlatform> type) {
    type.Field("spriteRenderer", &ChangeSpriteIfPlatform::spriteRenderer);
    engine::SpriteField(type, "sprite", &ChangeSpriteIfPlatform::sprite);
    PlatformFields(type);
}

} // namespace doorsworth
