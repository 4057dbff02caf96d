#pragma once

namespace doorsworth {

// Registers the room scene's components and the gameplay input components with the engine's
// ComponentRegistry, with the fields and named operations the scene data may use (see
// game/scene/README.md). Calling it again does nothing new.
void RegisterSceneComponents();

} // namespace doorsworth
