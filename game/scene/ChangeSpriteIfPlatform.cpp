#include "scene/ChangeSpriteIfPlatform.h"

namespace doorsworth {

void ChangeSpriteIfPlatform::Awake() {
    if (platforms.HoldsForCurrentPlatform() && spriteRenderer) {
        spriteRenderer->sprite = sprite;
    }
}

} // namespace doorsworth
