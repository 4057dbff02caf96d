#pragma once

#include "audio/RandomSound.h"
#include "core/EventConnection.h"

#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"

#include <optional>

namespace doorsworth {

// The sound of the figure behind a wrong door, played at Didoz's fright. A figure with no clips
// of its own uses the room scene's generic wrong-door sounds.
class AudioWrongDoor : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<AudioWrongDoor> type);

    void Start() override;
    void OnDestroy() override;

    RandomSound::Clips audioClips; // editor data, may be empty

private:
    void OnDidozAfraid();

    std::optional<RandomSound> sound;
    // Last, so the entries go before anything their handlers use.
    EventConnections connections_;
};

} // namespace doorsworth
