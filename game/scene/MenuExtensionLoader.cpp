/*
 * Passes both side objects to the sprite loader, but only after EnableBoth has succeeded.
 */
#include "scene/MenuExtensionLoader.h"

#include "scene/SpriteExtensionLoader.h"

namespace doorsworth {

void MenuExtensionLoader::LoadExtension() {
    if (EnableBoth()) {
        SpriteExtensionLoader::LoadSpriteExtensionForMenu(*extensionLeft, *extensionRight);
    }
}

} // namespace doorsworth
