#pragma once

namespace doorsworth {

// The chosen or the valid door of a room.
enum class Door { Left = 0, Right = 1 };

// "Left" or "Right", for logs and tools.
constexpr const char* DoorName(Door door) {
    return door == Door::Left ? "Left" : "Right";
}

} // namespace doorsworth
