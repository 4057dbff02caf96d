#pragma once

#include "engine/anim/Animator.h"
#include "engine/render/TextureCache.h"

#include <string>
#include <vector>

namespace doorsworth {

// The pictures that the clips of `states` (of the animator's controller) put on the sprite
// renderers they animate, each at the size and in the colour its renderer has now: what those
// states will show, to be made ready before they play (Didoz's steps through a door). Targets
// the animator cannot find and pictures that do not load are left out.
std::vector<engine::TextureCache::Request>
AnimationPictures(engine::Animator& animator, const std::vector<std::string>& states);

} // namespace doorsworth
