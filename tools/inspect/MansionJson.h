#pragma once

#include "BossFights.h"
#include "InspectMode.h"
#include "SavedGame.h"

#include "model/GameInfo.h"
#include "model/RoomResourceCounts.h"

#include <string>

namespace doorsworth::inspect {

// Writes the mansion of a game info as JSON, with the model's own field names. Campaign: the
// floors of info.NbRoomsPerLevel and the super level over them; endless modes: the first
// `endlessRooms` rooms of the endless level. Only the info's seed and rooms per floor matter;
// the progress in it does not change the mansion. With the boss table, every floor of the
// campaign carries its "boss" (SceneName, NbSteps and the sequence the seed gives it) and a
// "tutorialBoss" of the same shape stands beside "floors".
class MansionJson {
public:
    static std::string Write(const GameInfo& info, InspectMode mode,
                             const RoomResourceCounts& counts, int endlessRooms,
                             const BossFights* bosses = nullptr);
    // The same for a game read from a save, with "profile" (when it has one) and "progress":
    // the info's CurrentLevelId, MaxLevelId and MaxRoomReached.
    static std::string Write(const SavedGame& saved, InspectMode mode,
                             const RoomResourceCounts& counts, int endlessRooms,
                             const BossFights* bosses = nullptr);

private:
    static std::string Compose(const GameInfo& info, const SavedGame* saved, InspectMode mode,
                               const RoomResourceCounts& counts, int endlessRooms,
                               const BossFights* bosses);
};

} // namespace doorsworth::inspect
