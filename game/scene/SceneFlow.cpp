/*
 * Logs the requested scene and loads it by name; a failed load is only logged, so callers get no
 * result.
 */
#include "scene/SceneFlow.h"

#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"

namespace doorsworth {

void GotoScene(const std::string& scene) {
    engine::Log::Plain("GotoScene " + scene);
    if (!engine::SceneManager::LoadScene(scene)) {
        engine::Log::Error("GotoScene: the scene '" + scene + "' cannot be loaded");
    }
}

} // namespace doorsworth
