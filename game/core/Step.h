#pragma once

namespace doorsworth {

// One step of a boss's hidden sequence.
enum class Step { Left = 0, Right = 1 };

} // namespace doorsworth
