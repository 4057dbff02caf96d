#include "engine/data/EngineComponents.h"

namespace engine {

// Each media piece adds its own registration call here as its components land.
void RegisterEngineComponents() {}

} // namespace engine
