#pragma once

namespace engine {

// Registers Animator and AudioSource with the component registry, the resource kinds
// "AnimationClip" and "AnimatorController" (.yaml), "AudioClip" (.ogg, .wav) and
// "AudioMixer" (.yaml) with Resources, and lets clips write registered fields and call
// registered operations. Called from RegisterEngineComponents, before any media is loaded:
// it empties the media caches, so a later call would hand out new copies of clips already in
// use.
void RegisterMediaComponents();

} // namespace engine
