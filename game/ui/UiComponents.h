#pragma once

namespace doorsworth {

// Registers the menu framework (navigation, widgets, prompts, the scene road), the menu input
// and the menu screens' components with the engine's ComponentRegistry, with the fields and
// named operations the scenes may use (game/ui/README.md). Calling it again does nothing new.
void RegisterUiComponents();

} // namespace doorsworth
