#pragma once

#include "InspectMode.h"

#include "model/GameInfo.h"
#include "model/RoomResourceCounts.h"

#include <string>

namespace doorsworth::inspect {

// Writes the mansion of a game info as JSON, with the model's own field names. Campaign: the
// floors of info.NbRoomsPerLevel and the super level over them; endless modes: the first
// `endlessRooms` rooms of the endless level. Only the info's seed and rooms per floor matter;
// the progress in it does not change the mansion.
class MansionJson {
public:
    static std::string Write(const GameInfo& info, InspectMode mode,
                             const RoomResourceCounts& counts, int endlessRooms);
};

} // namespace doorsworth::inspect
