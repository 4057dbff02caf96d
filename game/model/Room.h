#pragma once

#include "core/Door.h"

namespace doorsworth {

class Level;

// One room of a floor, generated from its own seed: which door leads on, the wall colour and
// the numbers on the two door plates. The level chooses the wrong-door figure, the centre
// decoration and the layout and hands them in.
class Room {
public:
    // Non-owning: `level` generated the room and outlives it (both belong to one Game).
    Room(int id, doorsworth::Level* level, int seed, int wrongDoorID, int centerDecorationID,
         int layoutID);

    // Draws, from a generator of the room's own seeded with `seed`: the valid door (even
    // Next() is Left), the wall colour (Next(0, wall colours)), then the plate order (even
    // Next() puts the smaller number on the left). The plates show 100 * level id + 2 * room
    // id + 1 and + 2, so the floor and the position can be read from them.
    void Create(int seed, int wrongDoorID, int centerDecorationID, int layoutID);
    // Renumbers the room (the super level); the plates keep the numbers of the old id.
    void ForceRoomID(int id) { id_ = id; }

    Door GetValidDoor() const { return validDoor_; }
    bool IsDoorValid(Door door) const { return door == validDoor_; }

    // The level that generated the room; for rooms of the super level, their floor.
    doorsworth::Level* Level() const { return level_; }
    int ID() const { return id_; }
    int WrongDoorID() const { return wrongDoorID_; }
    int CenterDecorationID() const { return centerDecorationID_; }
    int WallColorID() const { return wallColorID_; }
    int LayoutID() const { return layoutID_; }
    int leftPlateNumbers() const { return leftPlateNumbers_; }
    int rightPlateNumbers() const { return rightPlateNumbers_; }

private:
    doorsworth::Level* level_;
    int id_;
    int wrongDoorID_ = 0;
    int centerDecorationID_ = 0;
    int wallColorID_ = 0;
    int layoutID_ = 0;
    int leftPlateNumbers_ = 0;
    int rightPlateNumbers_ = 0;
    Door validDoor_ = Door::Left;
};

} // namespace doorsworth
