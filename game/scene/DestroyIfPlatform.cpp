/*
 * Awake tests the platform selection once and destroys the owning object, not just this component,
 * where it holds.
 */
#include "scene/DestroyIfPlatform.h"

#include "engine/core/GameObject.h"
#include "scene/PlatformFields.h"

namespace doorsworth {

void DestroyIfPlatform::Awake() {
    if (platforms.HoldsForCurrentPlatform()) {
        engine::GameObject::Destroy(Object());
    }
}

void DestroyIfPlatform::Describe(engine::TypeBuilder<DestroyIfPlatform> type) {
    PlatformFields(type);
}

} // namespace doorsworth
