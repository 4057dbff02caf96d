/*
 * Derives a room's valid door, wall colour and plate numbers from its seed; the same seed, ID and
 * level settings give the same room.
 */
#include "model/Room.h"

#include "core/SeededRandom.h"
#include "model/Level.h"
#include "model/RoomResourceCounts.h"

namespace doorsworth {

Room::Room(int id, doorsworth::Level* level, int seed, int wrongDoorID, int centerDecorationID,
           int layoutID)
    : level_(level), id_(id) {
    Create(seed, wrongDoorID, centerDecorationID, layoutID);
}

void Room::Create(int seed, int wrongDoorID, int centerDecorationID, int layoutID) {
    SeededRandom random(seed);
    validDoor_ = random.Next() % 2 == 0 ? Door::Left : Door::Right;
    wrongDoorID_ = wrongDoorID;
    centerDecorationID_ = centerDecorationID;
    // The level may still be running its constructor here; its counts and ID are set before it
    // makes rooms.
    const int wallColors =
        level_ != nullptr ? level_->Counts().WallColors : RoomResourceCounts::Current().WallColors;
    wallColorID_ = random.Next(0, wallColors);
    layoutID_ = layoutID;
    const int levelID = level_ != nullptr ? level_->ID() : 0;
    // Level 3, room 4 gives 300 + 8 = 308, so the plates show 309 and 310.
    const int base = 100 * levelID + 2 * id_;
    const bool smallerOnTheLeft = random.Next() % 2 == 0;
    leftPlateNumbers_ = smallerOnTheLeft ? base + 1 : base + 2;
    rightPlateNumbers_ = smallerOnTheLeft ? base + 2 : base + 1;
}

} // namespace doorsworth
