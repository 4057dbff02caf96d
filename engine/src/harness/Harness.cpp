/*
 * Runs the engine from code, frame by frame, against a chosen assets folder. Scene, engine and
 * time state is static and reset on construction and destruction, so two harnesses alive together
 * would wipe each other's state.
 */
#include "engine/harness/Harness.h"

#include "core/ComponentLifecycle.h"
#include "engine/app/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/setup/EngineComponents.h"
#include "engine/time/Time.h"

namespace engine {

std::filesystem::path Harness::DefaultAssets() {
    return DOORSWORTH_DEFAULT_ASSETS_DIR;
}

Harness::Harness(const std::filesystem::path& assetsFolder) {
    SceneManager::Reset();
    Engine::Reset();
    Time::Reset();
    Time::SetTimeScale(1.0f);
    Resources::SetRoot(assetsFolder / "Resources");
    RegisterEngineComponents();
}

Harness::~Harness() {
    SceneManager::Reset();
    Engine::Reset();
    Time::Reset();
    Resources::ClearCache();
}

bool Harness::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (!SceneManager::LoadScene(name, mode)) {
        return false;
    }
    // Handles the pending request now, so callers need not step a frame first.
    SceneManager::FlushRequests();
    return true;
}

void Harness::Step(int frames, double delta) {
    for (int i = 0; i < frames; ++i) {
        Engine::Frame(delta, render_);
    }
}

} // namespace engine
