#pragma once

namespace doorsworth {

// A direction of the menu input.
enum class Direction { Up = 0, Down = 1, Left = 2, Right = 3, Neutral = 4 };

} // namespace doorsworth
