#pragma once

#include "core/RandomBag.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Weak.h"

#include <memory>
#include <vector>

namespace doorsworth {

// One recorded sound in several variants: each play takes the next clip of a shuffled bag, so
// every variant is heard once per round and none twice in a row (with two or more).
//
// Owned by the component that made it. The source is not owned and may go away; a set whose
// source is gone, or that has no clips, plays nothing.
class RandomSound {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;
    using Clips = std::vector<Clip>;

    RandomSound(const Clips& clips, engine::Weak<engine::AudioSource> source,
                float volumeScale = 1.0f);

    // A one-shot of the next clip on the source, at the source's volume times volumeScale.
    // Draws nothing when there is no clip or no source.
    void PlayNextRandomSound();
    // The same, placed in the stereo field (-1 left .. 1 right) whatever the source's pan.
    void PlayNextRandomSoundAt(float pan);
    // Makes the next clip the source's own looping clip and starts it.
    void PlayLoopingSound();
    bool IsPlaying() const;
    void ForceStop();

    // The number of clips the set was made with.
    int Count() const { return bag_.Count(); }
    engine::AudioSource* Source() const { return source_.Get(); }
    float VolumeScale() const { return volumeScale_; }

private:
    RandomBag<const engine::AudioClip> bag_;
    engine::Weak<engine::AudioSource> source_;
    float volumeScale_ = 1.0f;
};

} // namespace doorsworth
