#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/data/ComponentRegistry.h"

#include <memory>
#include <string>

namespace doorsworth {

// The first picture of the game. When its scene starts it names the scene that follows
// (nextSceneName, the main menu); its animation's events call PlaySound and, at the end, Go.
class SplashScreen : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<SplashScreen> type);

    void Start() override;

    void Go();
    // The splash sound, once, on the audio object's first effect source.
    void PlaySound();

    std::string nextSceneName;
    std::shared_ptr<const engine::AudioClip> clip;
};

} // namespace doorsworth
