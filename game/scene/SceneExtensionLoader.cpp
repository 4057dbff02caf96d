/*
 * On a wide screen, Start hands over to the virtual LoadExtension, which a derived loader
 * overrides to choose its pictures; the base version does nothing.
 */
#include "scene/SceneExtensionLoader.h"

#include "scene/CameraSize.h"
#include "scene/SpriteExtensionLoader.h"

#include "engine/core/GameObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/platform/Log.h"

namespace doorsworth {

void SceneExtensionLoader::Start() {
    if (CameraSize::isWideScreen) {
        LoadExtension();
    }
}

bool SceneExtensionLoader::EnableBoth() {
    // Both renderers are checked before either is enabled, so a missing one leaves the other
    // untouched too.
    if (!extensionLeft || !extensionRight) {
        engine::Log::Warning("SceneExtensionLoader: a side renderer is missing on " +
                             Object().Name());
        return false;
    }
    extensionLeft->SetEnabled(true);
    extensionRight->SetEnabled(true);
    return true;
}

void SceneExtensionLoader::Describe(engine::TypeBuilder<SceneExtensionLoader> type) {
    type.Field("extensionLeft", &SceneExtensionLoader::extensionLeft)
        .Field("extensionRight", &SceneExtensionLoader::extensionRight);
}

} // namespace doorsworth
