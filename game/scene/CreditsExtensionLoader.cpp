/*
 * Passes both side objects to the sprite loader, but only after EnableBoth has succeeded.
 */
#include "scene/CreditsExtensionLoader.h"

#include "scene/SpriteExtensionLoader.h"

namespace doorsworth {

void CreditsExtensionLoader::LoadExtension() {
    if (EnableBoth()) {
        SpriteExtensionLoader::LoadSpriteExtensionForCredits(*extensionLeft, *extensionRight);
    }
}

} // namespace doorsworth
