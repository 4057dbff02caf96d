#pragma once

#include "model/GameInfo.h"

#include <optional>

namespace doorsworth::inspect {

// A game info as the game loads it from a save folder, and the campaign profile it belongs to
// (none for the infinite run).
struct SavedGame {
    GameInfo info;
    std::optional<int> profile;
};

} // namespace doorsworth::inspect
