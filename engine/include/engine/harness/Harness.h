#pragma once

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <filesystem>
#include <string_view>

namespace engine {

// The engine without a window or an audio device, for tests. Construct one per test: it resets
// the clock, the scenes and the resource cache, points the resources at `assetsFolder`
// (<assets>/Resources is the root) and registers the engine's component types. The
// destructor unloads everything again. Scripted input and headless rendering attach through
// Engine::AddSystem like in the app.
class Harness {
public:
    static constexpr double FRAME = 1.0 / 60.0;

    explicit Harness(const std::filesystem::path& assetsFolder = DefaultAssets());
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Loads a scene and puts it in place at once (its components are awake; Start runs in the
    // next Step). False when the scene could not be read.
    bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Steps frames with a fixed real delta (the game clock follows the time scale).
    void Step(int frames = 1, double delta = FRAME);
    // Steps until the condition holds or `maxFrames` have run; true when it held.
    template <class Condition>
    bool StepUntil(Condition condition, int maxFrames = 600, double delta = FRAME) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) {
                return true;
            }
            Step(1, delta);
        }
        return condition();
    }
    // Runs the systems' Render step in every Step from now on (screenshot tests).
    void SetRender(bool render) { render_ = render; }

    GameObject* Find(std::string_view name) const { return GameObject::Find(name); }

    // The repository's assets folder (DOORSWORTH_DEFAULT_ASSETS_DIR).
    static std::filesystem::path DefaultAssets();

private:
    bool render_ = false;
};

} // namespace engine
