#pragma once

#include "engine/anim/StateBehaviour.h"
#include "engine/data/ComponentRegistry.h"

namespace engine {

// Registers Animator and AudioSource with the component registry, the resource kinds
// "AnimationClip" and "AnimatorController" (.yaml), "AudioClip" (.ogg, .wav) and
// "AudioMixer" (.yaml) with Resources, and lets clips write registered fields and call
// registered operations. Called from RegisterEngineComponents, before any media is loaded:
// it empties the media caches, so a later call would hand out new copies of clips already in
// use.
void RegisterMediaComponents();

// The fields every StateBehaviour has, for the registration of a game's behaviour type:
//   RegisterStateBehaviourFields(ComponentRegistry::Register<PlayRandomAnim>("PlayRandomAnim"));
template <class T>
TypeBuilder<T> RegisterStateBehaviourFields(TypeBuilder<T> builder) {
    static_assert(std::is_base_of_v<StateBehaviour, T>);
    return builder
        .template Property<std::string>(
            "state", [](const T& b) { return b.state; },
            [](T& b, std::string s) { b.state = std::move(s); })
        .template Property<int>(
            "layer", [](const T& b) { return b.layer; }, [](T& b, int l) { b.layer = l; });
}

} // namespace engine
