#pragma once

namespace doorsworth {

// Registers the menu screens' components with the engine's ComponentRegistry. Calling it again
// does nothing new.
void RegisterScreenComponents();

} // namespace doorsworth
