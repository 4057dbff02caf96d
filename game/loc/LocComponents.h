#pragma once

namespace doorsworth {

// Registers LocText and LocImage (each with its "locTag" field) with the engine's component
// registry, so that scenes and templates can name them.
void RegisterLocComponents();

} // namespace doorsworth
