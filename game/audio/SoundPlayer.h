#pragma once

#include "audio/RandomSound.h"

#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"

#include <optional>
#include <string>

namespace doorsworth {

// A single clip or one of three sound sets, for animation and button events. Plays on its own
// source, or on the audio object's first effect source when none is set. Each set is made on
// the first play from its pool and kept, so later changes to a pool are not heard.
class SoundPlayer : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<SoundPlayer> type);

    void PlaySound(std::shared_ptr<const engine::AudioClip> soundClip);
    // PlaySound for data, with the clip's resource path.
    void PlaySoundAtPath(const std::string& clipPath);
    void PlayRandomSoundFromPool1() { PlayFromPool(soundPool1, randomSound1); }
    void PlayRandomSoundFromPool2() { PlayFromPool(soundPool2, randomSound2); }
    void PlayRandomSoundFromPool3() { PlayFromPool(soundPool3, randomSound3); }

    // Editor data; the source is a non-owning handle.
    engine::Weak<engine::AudioSource> source;
    RandomSound::Clips soundPool1;
    RandomSound::Clips soundPool2;
    RandomSound::Clips soundPool3;

private:
    engine::AudioSource* ResolveSource();
    void PlayFromPool(const RandomSound::Clips& pool, std::optional<RandomSound>& set);

    std::optional<RandomSound> randomSound1;
    std::optional<RandomSound> randomSound2;
    std::optional<RandomSound> randomSound3;
};

} // namespace doorsworth
