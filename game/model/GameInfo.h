#pragma once

#include <vector>

namespace doorsworth {

// The storable description of what is played: the seed the whole mansion grows from, the rooms
// of each floor, how far the player has come and which level comes next. The progression keeps
// and saves one per profile, infinite run or challenge; menus and scenes change it.
class GameInfo {
public:
    GameInfo() = default;
    GameInfo(int seed, std::vector<int> nbRoomsPerLevel, int maxLevelId, int maxRoomReached,
             int currentLevelId);

    // Plays `levelId` next; nothing else changes.
    void ForceLevel(int levelId) { CurrentLevelId = levelId; }
    // Where the player stopped: the level becomes the current one, the furthest level grows to
    // it, and the room is kept only when the level is the furthest (replaying an earlier floor
    // never changes MaxRoomReached).
    void SaveProgress(int currentLevelId, int maxRoomReached);
    // After a boss: the tutorial leads to floor 1, floor k to k + 1, floor 5 and the super level
    // to the super level; starts that level at room 0.
    void Progress();
    bool IsSuperLevel() const;

    int Seed = 0;
    // Element 0 is floor 1. The endless modes hold the single element 1.
    std::vector<int> NbRoomsPerLevel;
    // 0 for a new profile, 1 to 5, 99 once the super level is open.
    int MaxLevelId = 0;
    // The furthest room reached on MaxLevelId; the best room of an infinite run.
    int MaxRoomReached = 0;
    // 0 the tutorial, 1 to 5 a floor, 99 the super level.
    int CurrentLevelId = 0;
    // Minutes of a challenge (1, 3 or 5); 0 until set.
    int ChallengeModeAllottedTime = 0;
};

} // namespace doorsworth
