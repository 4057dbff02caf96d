/*
 * Holds the progress rules for a run: which level comes next and when the furthest room may
 * change.
 */
#include "model/GameInfo.h"

#include "core/Constants.h"

#include <algorithm>

namespace doorsworth {

GameInfo::GameInfo(int seed, std::vector<int> nbRoomsPerLevel, int maxLevelId, int maxRoomReached,
                   int currentLevelId)
    : Seed(seed), NbRoomsPerLevel(std::move(nbRoomsPerLevel)), MaxLevelId(maxLevelId),
      MaxRoomReached(maxRoomReached), CurrentLevelId(currentLevelId) {}

void GameInfo::SaveProgress(int currentLevelId, int maxRoomReached) {
    CurrentLevelId = currentLevelId;
    MaxLevelId = std::max(MaxLevelId, currentLevelId);
    // Compared after the maximum has grown, so a newly reached level also takes its room. With
    // MaxLevelId 3, saving level 2 leaves the room alone, while saving level 4 stores it.
    if (MaxLevelId == CurrentLevelId) {
        MaxRoomReached = maxRoomReached;
    }
}

void GameInfo::Progress() {
    int next = CurrentLevelId + 1;
    if (next > Constants::NB_LEVELS) {
        next = Constants::SUPER_LEVEL_ID;
    }
    SaveProgress(next, 0);
}

bool GameInfo::IsSuperLevel() const {
    return CurrentLevelId == Constants::SUPER_LEVEL_ID;
}

} // namespace doorsworth
