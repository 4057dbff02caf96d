#pragma once

#include "audio/RandomSound.h"
#include "core/EventConnection.h"

#include "engine/core/Component.h"
#include "engine/scene/SceneManager.h"

#include <optional>

namespace doorsworth {

// The room scene's own sounds: the doors opening (on the second effect source, quietly),
// Didoz's fright, and the dog barking somewhere in the house now and then. Added to the audio
// object with AudioDidoz; removes itself at the next scene load.
class AudioRoom : public engine::Component {
public:
    static constexpr float OPEN_DOOR_VOLUME_SCALE = 0.1f;

    void Start() override;
    void OnDestroy() override;

private:
    void OnDoorOpen();
    void OnDidozAfraid();
    void OnSceneLoaded(engine::Scene&, engine::LoadSceneMode);
    engine::Routine BarkNowAndThen();
    static float NextBarkDelay();

    std::optional<RandomSound> openDoor;
    std::optional<RandomSound> didozAfraid;
    std::optional<RandomSound> doziBark;
    int loadedListener_ = 0;
    // Last, so the entries go before anything their handlers use.
    EventConnections connections_;
};

} // namespace doorsworth
