#pragma once

namespace doorsworth {

// Registers every component type of the game with the engine's ComponentRegistry, so that
// scenes and templates may name them: Bootstrap here, and each subsystem's own registration
// function (RegisterLocComponents, ...). The app, the data checker and tests call it before they
// read data; calling it again does nothing new.
void RegisterGameComponents();

} // namespace doorsworth
