#pragma once

#include "InspectMode.h"
#include "SavedGame.h"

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
    // The same for a game read from a save, with "profile" (when it has one) and "progress":
    // the info's CurrentLevelId, MaxLevelId and MaxRoomReached.
    static std::string Write(const SavedGame& saved, InspectMode mode,
                             const RoomResourceCounts& counts, int endlessRooms);

private:
    static std::string Compose(const GameInfo& info, const SavedGame* saved, InspectMode mode,
                               const RoomResourceCounts& counts, int endlessRooms);
};

} // namespace doorsworth::inspect
