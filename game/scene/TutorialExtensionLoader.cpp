/*
 * Loads the tutorial pictures only after EnableBoth has confirmed both side renderers, since the
 * call dereferences both.
 */
#include "scene/TutorialExtensionLoader.h"

#include "scene/SpriteExtensionLoader.h"

namespace doorsworth {

void TutorialExtensionLoader::LoadExtension() {
    if (EnableBoth()) {
        SpriteExtensionLoader::LoadSpriteExtensionForTutorial(*extensionLeft, *extensionRight);
    }
}

} // namespace doorsworth
