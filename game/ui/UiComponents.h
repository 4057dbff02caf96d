#pragma once

namespace doorsworth {

// Registers the menu framework (navigation, widgets, prompts, the scene road) and the menu
// input with the engine's ComponentRegistry (game/ui/README.md). Calling it again does nothing
// new.
void RegisterUiComponents();

} // namespace doorsworth
