#pragma once

namespace engine {

// Registers every component type of the engine library with the ComponentRegistry. The app,
// the data checker and tests call it before reading data; calling it again does nothing new.
void RegisterEngineComponents();

} // namespace engine
