#pragma once

namespace doorsworth {

// Registers the boss scene's and the tutorials' component types under their class names, and
// the loaders of the boss table and the pose files.
void RegisterBossComponents();

} // namespace doorsworth
