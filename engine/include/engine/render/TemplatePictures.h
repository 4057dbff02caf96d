#pragma once

#include "engine/core/Transform.h"
#include "engine/data/ObjectData.h"
#include "engine/render/TextureCache.h"

#include <vector>

namespace engine {

// The pictures the sprite renderers of a stored object tree would show, each at the size it
// would be drawn in if a copy were made under `parent` now (as the main camera shows it) and
// in its colour: what a copy is about to show, to be prepared without making the copy (making
// one loads everything its fields name). Rotation is left out (it changes no drawn size); none
// without a main camera.
std::vector<TextureCache::Request> TemplatePictures(const ObjectData& root,
                                                    const Transform& parent);

} // namespace engine
