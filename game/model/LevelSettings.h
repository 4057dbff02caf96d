#pragma once

#include "model/RoomResourceCounts.h"

namespace doorsworth {

// What a generating level is built for: endless (the infinite and challenge modes) or a campaign
// floor, and how many pictures of each kind it draws from. Levels and games take it as an
// argument; Current() is what the game in progress uses.
struct LevelSettings {
    bool endless = false;
    RoomResourceCounts counts;

    // The current GameModeSource's flags and the room scene's published counts.
    static LevelSettings Current();
};

} // namespace doorsworth
