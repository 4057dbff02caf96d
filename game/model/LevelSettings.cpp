/*
 * Takes a snapshot of the current mode and picture counts together.
 */
#include "model/LevelSettings.h"

#include "model/GameModeSource.h"

namespace doorsworth {

LevelSettings LevelSettings::Current() {
    return LevelSettings{GameModeSource::IsEndless(), RoomResourceCounts::Current()};
}

} // namespace doorsworth
