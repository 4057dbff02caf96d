/*
 * Builds a level's rooms from a single seed and moves the current and next room pointers as doors
 * are passed. The generating constructor sends each room through MakeRoom, and the endless level
 * calls it again whenever play nears the last room made. Moves find the following room by using a
 * room's ID as an index into rooms_, so IDs must match positions there. Pointers are updated
 * before a transition is dispatched, so handlers see the new room.
 */
#include "model/Level.h"

#include "core/Constants.h"
#include "core/GameEventManager.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <string>

namespace doorsworth {

Level::Level(doorsworth::Game* game, int id, int nbRooms, int maxRoomReached, int seed,
             const LevelSettings& settings)
    : game_(game), id_(id), maxRoomReached_(maxRoomReached), endless_(settings.endless),
      counts_(settings.counts.Checked()) {
    // The generator must exist before the bags, which draw from it as they are built. Changing the
    // order of these three steps would give other rooms for the same stored seed.
    levelRandom_.emplace(seed);
    centerDecorationsBag_.emplace(
        RandomBag<IntWrapper>::CreateIntBag(counts_.CenterDecorations - 1, *levelRandom_));
    wrongDoorsBag_.emplace(
        RandomBag<IntWrapper>::CreateIntBag(counts_.WrongDoors - 1, *levelRandom_));

    if (endless_) {
        // Two rooms are made at once because an endless level must have a next room at each
        // correct door.
        MakeRoom(0, 0);
        MakeRoom(1, 0);
    } else {
        if (nbRooms < 1) {
            // Room counts come from stored game infos; a floor always has a first room.
            engine::Log::Error("Level " + std::to_string(id) + ": " + std::to_string(nbRooms) +
                               " rooms asked for; making 1");
            nbRooms = 1;
        }
        rooms_.reserve(static_cast<std::size_t>(nbRooms));
        for (int i = 0; i < nbRooms; ++i) {
            MakeRoom(i, id - 1, static_cast<std::size_t>(nbRooms));
        }
    }
    GoToFirstRoom();
}

Level::Level(doorsworth::Game* game, int id, int maxRoomReached, std::vector<Room*> rooms)
    : game_(game), id_(id), maxRoomReached_(maxRoomReached), rooms_(std::move(rooms)) {
    if (rooms_.empty()) {
        engine::Log::Error("Level " + std::to_string(id) + ": built over no rooms");
    }
    // This overwrites the IDs the rooms had in their own floors. Such a floor needs its own
    // ForceRoomIDs call before it is played again.
    ForceRoomIDs();
    GoToFirstRoom();
}

Level::Level(doorsworth::Game* game, int id, int maxRoomReached)
    : game_(game), id_(id), maxRoomReached_(maxRoomReached) {}

// The order of the three draws is part of what a seed means; swapping them changes the rooms of
// existing saves.
void Level::MakeRoom(int id, int layoutID, std::size_t block) {
    const int seed = levelRandom_->Next();
    const int wrongDoor = wrongDoorsBag_->PickNext()->value;
    const int centerDecoration = centerDecorationsBag_->PickNext()->value;
    // Opening a new block instead of growing a full one keeps the Room pointers in rooms_ valid.
    // Growth of made_ itself only moves the inner vectors, not their rooms.
    if (made_.empty() || made_.back().size() == made_.back().capacity()) {
        made_.emplace_back().reserve(block);
    }
    rooms_.push_back(
        &made_.back().emplace_back(id, this, seed, wrongDoor, centerDecoration, layoutID));
}

void Level::GoToFirstRoom() {
    currentRoom_ = rooms_.empty() ? nullptr : rooms_[0];
    nextRoom_ = rooms_.size() > 1 ? rooms_[1] : nullptr;
}

void Level::OnCorrectDoorSelected() {
    if (currentRoom_ == nullptr) {
        engine::Log::Error("Level " + std::to_string(id_) +
                           ": a door passed in a level without rooms");
        return;
    }
    const int entered = currentRoom_->ID() + 1;
    // Done before the end-of-floor test, so passing the door of room 9 on a ten-room floor records
    // 10.
    maxRoomReached_ = std::max(entered, maxRoomReached_);

    if (endless_) {
        currentRoom_ = nextRoom_;
        const int next = currentRoom_->ID() + 1;
        // Entering room 1 with rooms 0 and 1 made gives next = 2, so room 2 is made. After a wrong
        // door the rooms already made are walked again without new draws.
        if (next >= RoomCount()) {
            MakeRoom(next, GetLayoutID(next));
        }
        nextRoom_ = rooms_[static_cast<std::size_t>(next)];
    } else {
        if (entered >= RoomCount()) {
            // The current room stays the last one, and no transition is sent for a completed
            // floor.
            GameEventManager::Instance().DispatchLevelCompleted(id_);
            return;
        }
        const auto index = static_cast<std::size_t>(entered);
        currentRoom_ = rooms_[index];
        nextRoom_ = index + 1 < rooms_.size() ? rooms_[index + 1] : nullptr;
    }
    GameEventManager::Instance().DispatchCurrentRoomTransition(entered);
}

void Level::OnWrongDoorSelected() {
    GoToFirstRoom();
    GameEventManager::Instance().DispatchCurrentRoomTransition(0);
}

void Level::RestartLevel(bool autoTransition) {
    GoToFirstRoom();
    if (autoTransition) {
        GameEventManager::Instance().DispatchCurrentRoomTransition(0);
    }
}

void Level::ForceRoomIDs() {
    for (int i = 0; i < RoomCount(); ++i) {
        rooms_[static_cast<std::size_t>(i)]->ForceRoomID(i);
    }
}

// With runs of five rooms and five layouts, room 13 gives 13 / 5 = 2, and room 27 wraps to 2, then
// 2 / 5 = 0.
int Level::GetLayoutID(int roomID) {
    constexpr int run = Constants::NUMBER_OF_CONSECUTIVE_ROOMS_WITH_SAME_LAYOUT;
    return (roomID % (run * ENDLESS_LAYOUT_COUNT)) / run;
}

} // namespace doorsworth
