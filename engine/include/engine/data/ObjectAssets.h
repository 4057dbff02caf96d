#pragma once

#include "engine/data/ObjectData.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The resource paths of kind `kind` ("AudioClip", "Sprite"...) that the asset fields of an
// object tree name, each once, in the order they come: what building the tree will load, so
// that it can be loaded ahead.
std::vector<std::string> AssetPathsIn(const ObjectData& root, std::string_view kind);

} // namespace engine
