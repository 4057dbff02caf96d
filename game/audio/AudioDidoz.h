#pragma once

#include "audio/RandomSound.h"
#include "core/EventConnection.h"

#include "engine/core/Component.h"
#include "engine/scene/SceneManager.h"

#include <optional>

namespace doorsworth {

// Didoz's footsteps in the room scene. The room scene adds it to the audio object when it
// starts; it removes itself at the next scene load.
class AudioDidoz : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

private:
    void OnDidozFootstep();
    void OnSceneLoaded(engine::Scene&, engine::LoadSceneMode);

    std::optional<RandomSound> footsteps;
    int loadedListener_ = 0;
    // Last, so the entries go before anything their handlers use.
    EventConnections connections_;
};

} // namespace doorsworth
