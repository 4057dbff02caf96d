#include "scene/DestroyIfPlatform.h"

#include "engine/core/GameObject.h"

namespace doorsworth {

void DestroyIfPlatform::Awake() {
    if (platforms.HoldsForCurrentPlatform()) {
        engine::GameObject::Destroy(Object());
    }
}

} // namespace doorsworth
