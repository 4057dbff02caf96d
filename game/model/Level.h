#pragma once

#include "core/IntWrapper.h"
#include "core/RandomBag.h"
#include "core/SeededRandom.h"
#include "model/LevelSettings.h"
#include "model/Room.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace doorsworth {

class Game;

// One floor of the mansion: its rooms in order and where Didoz stands (the current room and
// the one after it). A correct door moves him one room on, a wrong one back to room 0; every
// move is published on the hub as OnCurrentRoomTransition, the end of a floor as
// OnLevelCompleted.
//
// Three kinds: a campaign floor (fixed rooms, generated at construction), the super level (the
// campaign floors' rooms joined, generating nothing), and the endless level of the infinite and
// challenge modes, which makes rooms as they are reached. A generating level is endless when its
// settings say so.
//
// Generation from the level seed, in this order: the centre decorations' bag, then the wrong-door
// figures' bag (each shuffles once with the level's generator), then for each room: the room's
// seed from Next(), a wrong-door figure, a centre decoration. The counts are the settings' and
// stay those of the level's construction for every room it makes.
//
// Ownership: the level owns its generator, its bags and the rooms it made, which never move
// while it lives; the super level lists rooms that the floors of its game own. The Game
// pointer is non-owning; the game owns its levels.
class Level {
public:
    // A campaign floor of `nbRooms` rooms, or, with endless settings, the endless level (which
    // ignores nbRooms and starts with rooms 0 and 1).
    Level(doorsworth::Game* game, int id, int nbRooms, int maxRoomReached, int seed,
          const LevelSettings& settings = LevelSettings::Current());
    // A level over rooms made elsewhere (the super level), which must outlive it: renumbers
    // them 0 to n - 1 and starts in the first. It has no generator and is never endless.
    Level(doorsworth::Game* game, int id, int maxRoomReached, std::vector<Room*> rooms);
    // A level without rooms.
    Level(doorsworth::Game* game, int id, int maxRoomReached);

    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    // The current room's valid door was passed.
    void OnCorrectDoorSelected();
    // The wrong door was chosen: back to room 0, published as a transition to 0.
    void OnWrongDoorSelected();
    // Back to room 0; published only with autoTransition. MaxRoomReached stays.
    void RestartLevel(bool autoTransition);
    // Sets every room's ID to its position in Rooms().
    void ForceRoomIDs();
    // The layout of room `roomID` of the endless level: five rooms in a row share one, and the
    // five layouts come round again every 25 rooms.
    static int GetLayoutID(int roomID);

    doorsworth::Game* Game() const { return game_; }
    int ID() const { return id_; }
    const std::vector<Room*>& Rooms() const { return rooms_; }
    // None only for a level without rooms.
    Room* CurrentRoom() const { return currentRoom_; }
    // None when the current room is the last of a floor or of the super level.
    Room* NextRoom() const { return nextRoom_; }
    // The highest room id reached, counting the room past the last one: a completed floor has
    // reached its number of rooms.
    int MaxRoomReached() const { return maxRoomReached_; }
    bool IsEndless() const { return endless_; }
    // The counts its rooms draw from (the defaults for a level that generates nothing).
    const RoomResourceCounts& Counts() const { return counts_; }

    static constexpr int ENDLESS_LAYOUT_COUNT = 5;

private:
    // Makes room `id` from the level's draws and appends it; a new block, when the last is full,
    // holds `block` rooms.
    void MakeRoom(int id, int layoutID, std::size_t block = ENDLESS_BLOCK);
    void GoToFirstRoom();
    int RoomCount() const { return static_cast<int>(rooms_.size()); }

    doorsworth::Game* game_;
    int id_;
    int maxRoomReached_;
    bool endless_ = false;
    RoomResourceCounts counts_;
    // The rooms this level made, in blocks that are never filled past their first capacity, so
    // that adding a room moves none: a campaign floor's rooms in one block, the endless level's
    // in blocks of ENDLESS_BLOCK. Empty for a level over rooms made elsewhere.
    std::vector<std::vector<Room>> made_;
    static constexpr std::size_t ENDLESS_BLOCK = 64;
    std::vector<Room*> rooms_;
    Room* currentRoom_ = nullptr;
    Room* nextRoom_ = nullptr;
    // Only generating levels have these; the bags draw from levelRandom_, so it is declared
    // first and the level is never moved.
    std::optional<SeededRandom> levelRandom_;
    std::optional<RandomBag<IntWrapper>> centerDecorationsBag_;
    std::optional<RandomBag<IntWrapper>> wrongDoorsBag_;
};

} // namespace doorsworth
