/*
 * Builds the playable levels from a stored GameInfo and tracks the current game. The constructor
 * makes the floors in order from one seeded generator, picks the level to play or joins all rooms
 * into a super level, then registers the game. The destructor withdraws that registration, and
 * Start also hands ownership to the shared state.
 */
#include "model/Game.h"

#include "core/Constants.h"
#include "core/GameServices.h"
#include "core/SeededRandom.h"

#include "engine/platform/Log.h"

#include <string>

namespace doorsworth {

namespace {
Game*& Current() {
    struct Held {
        Game* current = nullptr;
    };
    return GameServices::Current().State().Get<Held>().current;
}

// This Held is a different type from the one in Current(), so the owning pointer and the plain one
// are stored apart.
std::unique_ptr<Game>& Started() {
    struct Held {
        std::unique_ptr<Game> started;
    };
    return GameServices::Current().State().Get<Held>().started;
}
} // namespace

Game::Game(const GameInfo& info, const LevelSettings& settings) {
    SeededRandom random(info.Seed);
    std::vector<Room*> all;
    all.reserve(Constants::LEVEL_SUPER_NB_ROOMS);

    const int levelCount = static_cast<int>(info.NbRoomsPerLevel.size());
    floors_.reserve(info.NbRoomsPerLevel.size());
    for (int id = 1; id <= levelCount; ++id) {
        const int nbRooms = info.NbRoomsPerLevel[static_cast<std::size_t>(id - 1)];
        int maxRoom = 0;
        // With MaxLevelId 3 and MaxRoomReached 7, floors 1 and 2 get their full room count, floor
        // 3 gets 7 and later floors 0.
        if (id < info.MaxLevelId) {
            maxRoom = nbRooms;
        } else if (id == info.MaxLevelId) {
            maxRoom = info.MaxRoomReached;
        }
        // Drawn for every floor, played or not, so skipping one would change the seeds of all
        // later floors.
        const int seed = random.Next();
        auto& level = floors_.emplace_back(
            std::make_unique<Level>(this, id, nbRooms, maxRoom, seed, settings));
        if (id == info.CurrentLevelId) {
            currentLevel_ = level.get();
        }
        all.insert(all.end(), level->Rooms().begin(), level->Rooms().end());
    }

    if (currentLevel_ == nullptr) {
        if (info.CurrentLevelId != Constants::SUPER_LEVEL_ID) {
            engine::Log::Warning("Game: level " + std::to_string(info.CurrentLevelId) +
                                 " is no floor; playing the super level");
        }
        superLevel_ = std::make_unique<Level>(this, Constants::SUPER_LEVEL_ID, info.MaxRoomReached,
                                              std::move(all));
        currentLevel_ = superLevel_.get();
    }
    Current() = this;
}

Game::~Game() {
    // A game replaced by Start is destroyed after its successor registered, and must not clear
    // that registration.
    if (Current() == this) {
        Current() = nullptr;
    }
}

Game& Game::Start(const GameInfo& info, const LevelSettings& settings) {
    auto game = std::make_unique<Game>(info, settings);
    // The old game goes after the new one is current, so Current() never reads none here.
    Started() = std::move(game);
    return *Started();
}

Game* Game::CurrentGame() {
    return Current();
}

} // namespace doorsworth
