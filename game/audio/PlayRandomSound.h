#pragma once

#include "audio/RandomSound.h"

#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"

#include <optional>

namespace doorsworth {

// One sound set on a chosen source, played by the animation or button events of its object.
class PlayRandomSound : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<PlayRandomSound> type);

    void Awake() override;
    void PlayNextRandomSound();

    // Editor data; the source is a non-owning handle.
    RandomSound::Clips clips;
    engine::Weak<engine::AudioSource> source;

private:
    std::optional<RandomSound> sound;
};

} // namespace doorsworth
