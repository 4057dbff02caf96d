#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

#include <memory>
#include <string>

namespace engine {

// Clips and controllers by resource path, without extension, found like the audio resources
// (AudioResources::Locate): "Anim/Room/OpenLeftDoor" finds Anim/Room/OpenLeftDoor.yaml. Each
// file is loaded once and shared; a path that does not load gives null and a log line. A
// controller's states load their clips through Clip.
class AnimationResources {
public:
    static std::shared_ptr<const AnimationClip> Clip(const std::string& path);
    static std::shared_ptr<const AnimatorController> Controller(const std::string& path);
    static void ClearCache();
};

} // namespace engine
