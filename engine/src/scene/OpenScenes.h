#pragma once

#include <vector>

namespace engine {

class Scene;

// Every open scene in load order, the kept scene last; what the frame passes and the searches
// walk. Pointers are valid until the next scene change.
std::vector<Scene*> AllOpenScenes();

} // namespace engine
