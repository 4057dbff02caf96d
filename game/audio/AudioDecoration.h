#pragma once

#include "audio/RandomSound.h"

#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"

#include <optional>

namespace doorsworth {

// A decoration's own sound (a clock's tick-tock), looped on the first effect source for as long
// as the decoration is in the room. A decoration without clips is silent.
class AudioDecoration : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<AudioDecoration> type);

    void Start() override;
    void OnDestroy() override;

    RandomSound::Clips audioClips; // editor data, may be empty

private:
    std::optional<RandomSound> sound;
};

} // namespace doorsworth
