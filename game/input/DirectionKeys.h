#pragma once

#include "core/Direction.h"

#include "engine/input/Key.h"

#include <span>

namespace doorsworth {

// The keyboard's ways of saying a direction: the arrow keys, W/A/S/D and the numeric keypad's
// arrows (8, 4, 6, 2). The gameplay keys, the boss fights and the menus all read directions
// through here, so a key means the same everywhere. While Ctrl or Alt is held the letters are
// shortcuts (Ctrl+Q quits), not directions.
class DirectionKeys {
public:
    // The keys of `direction`, arrow key first; none for Neutral.
    static std::span<const engine::Key> Of(Direction direction);
    // Whether one of them went down this frame, or is held.
    static bool WentDown(Direction direction);
    static bool Held(Direction direction);
};

} // namespace doorsworth
