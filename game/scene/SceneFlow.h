#pragma once

#include <string>

namespace doorsworth {

// The one road from a game scene to the next: the room scene to its boss, a beaten boss to the
// next floor or the finale, the tutorial to its boss. Every scene change the scenes make goes
// through here.
void GotoScene(const std::string& scene);

} // namespace doorsworth
