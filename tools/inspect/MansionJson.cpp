/*
 * Builds real games from a game info and copies the rooms they generate into a JSON document. Both
 * Write forms lead to Compose, which puts down the seed, mode, saved progress and counts, then
 * takes one of two paths. The campaign path makes one game for the floors and another for the
 * super level; the endless path makes one game and plays it forward until it has enough rooms.
 * Each game works on its own copy of the info, so the caller's is never altered.
 */
#include "MansionJson.h"

#include "core/Constants.h"
#include "model/Game.h"
#include "model/LevelSettings.h"

#include "engine/data/JsonWriter.h"

namespace doorsworth::inspect {

namespace {
// Writes the first `count` rooms in level order. The index is not checked, so `count` must not
// exceed the number of rooms; callers pass the full size or first grow the level to it.
engine::JsonDocument Rooms(const Level& level, std::size_t count) {
    engine::JsonDocument rooms = engine::JsonDocument::array();
    for (std::size_t i = 0; i < count; ++i) {
        const Room& room = *level.Rooms()[i];
        engine::JsonDocument r;
        r["ID"] = room.ID();
        r["validDoor"] = DoorName(room.GetValidDoor());
        r["WrongDoorID"] = room.WrongDoorID();
        r["CenterDecorationID"] = room.CenterDecorationID();
        r["WallColorID"] = room.WallColorID();
        r["LayoutID"] = room.LayoutID();
        r["leftPlateNumbers"] = room.leftPlateNumbers();
        r["rightPlateNumbers"] = room.rightPlateNumbers();
        rooms.push_back(std::move(r));
    }
    engine::JsonDocument out;
    out["ID"] = level.ID();
    out["rooms"] = std::move(rooms);
    return out;
}

// `levelID` is used directly as the index into the table, so the caller must know that the table
// reaches that far. The sequence is computed from the fight, the seed and the level ID together,
// so the seed must be that of the mansion being written.
engine::JsonDocument BossOf(const BossFights& bosses, int seed, int levelID) {
    const BossFights::Fight& fight = bosses.levels[static_cast<std::size_t>(levelID)];
    engine::JsonDocument steps = engine::JsonDocument::array();
    for (const Step step : BossFights::Sequence(fight, seed, levelID)) {
        steps.push_back(step == Step::Left ? "Left" : "Right");
    }
    engine::JsonDocument out;
    out["SceneName"] = fight.SceneName;
    out["NbSteps"] = fight.NbSteps;
    out["sequence"] = std::move(steps);
    return out;
}
} // namespace

std::string MansionJson::Write(const GameInfo& info, InspectMode mode,
                               const RoomResourceCounts& counts, int endlessRooms,
                               const BossFights* bosses) {
    // The null save is what keeps "profile" and "progress" out of the output.
    return Compose(info, nullptr, mode, counts, endlessRooms, bosses);
}

std::string MansionJson::Write(const SavedGame& saved, InspectMode mode,
                               const RoomResourceCounts& counts, int endlessRooms,
                               const BossFights* bosses) {
    return Compose(saved.info, &saved, mode, counts, endlessRooms, bosses);
}

std::string MansionJson::Compose(const GameInfo& info, const SavedGame* saved, InspectMode mode,
                                 const RoomResourceCounts& counts, int endlessRooms,
                                 const BossFights* bosses) {
    // The inspected mode and counts go to the games built here; nothing of the process's own
    // game changes.
    const LevelSettings settings{mode != InspectMode::Campaign, counts.Checked()};
    // The counts written below are taken from the settings the games receive, after Checked(), and
    // not from the parameter, so the output shows the numbers the rooms were really made with.
    const RoomResourceCounts& used = settings.counts;

    engine::JsonDocument out;
    out["seed"] = info.Seed;
    out["mode"] = InspectModeName(mode);
    if (saved != nullptr) {
        // A stored infinite run has no profile number, so the key is left out rather than written
        // as null.
        if (saved->profile) {
            out["profile"] = *saved->profile;
        }
        out["progress"] = {{"CurrentLevelId", saved->info.CurrentLevelId},
                           {"MaxLevelId", saved->info.MaxLevelId},
                           {"MaxRoomReached", saved->info.MaxRoomReached}};
    }
    out["resourceCounts"] = {{"WrongDoors", used.WrongDoors},
                             {"CenterDecorations", used.CenterDecorations},
                             {"WallColors", used.WallColors}};

    if (mode == InspectMode::Campaign) {
        // The super level renumbers the rooms it shares with the floors, so the floors come
        // from a game that plays floor 1 and the super level from a second one.
        GameInfo floorsInfo = info;
        // Overrides the floor a save had reached, so that progress cannot decide which level this
        // game plays.
        floorsInfo.CurrentLevelId = Constants::FIRST_LEVEL_ID;
        const Game floors(floorsInfo, settings);
        engine::JsonDocument list = engine::JsonDocument::array();
        // Level IDs serve as indexes, so IDs 1 to 5 need at least six entries. A table of five
        // ends at index 4 and is treated as no table at all.
        const bool withBosses = bosses != nullptr && bosses->levels.size() > 5;
        for (const auto& level : floors.Floors()) {
            engine::JsonDocument floor = Rooms(*level, level->Rooms().size());
            // A floor with an ID outside 1 to 5 is still listed, just without a "boss".
            if (withBosses && level->ID() >= 1 && level->ID() <= 5) {
                floor["boss"] = BossOf(*bosses, info.Seed, level->ID());
            }
            list.push_back(std::move(floor));
        }
        out["floors"] = std::move(list);
        if (withBosses) {
            out["tutorialBoss"] = BossOf(*bosses, info.Seed, Constants::TUTORIAL_LEVEL_ID);
        }

        GameInfo superInfo = info;
        superInfo.CurrentLevelId = Constants::SUPER_LEVEL_ID;
        const Game super(superInfo, settings);
        out["superLevel"] = Rooms(*super.CurrentLevel(), super.CurrentLevel()->Rooms().size());
    } else {
        GameInfo endlessInfo = info;
        // Replaces the info's own rooms per floor, so a campaign-style list in it has no effect on
        // the endless level.
        endlessInfo.NbRoomsPerLevel = {1};
        endlessInfo.CurrentLevelId = Constants::FIRST_LEVEL_ID;
        Game game(endlessInfo, settings);
        Level& endless = *game.CurrentLevel();
        // Playing right answers is what extends the level, and the loop ends only because rooms
        // keep being added. `endlessRooms` must not be negative, as the cast would turn it into a
        // huge target. With 50, the loop stops at 50 rooms or more, and the call below writes
        // exactly 50 even if the level holds extra ones.
        while (endless.Rooms().size() < static_cast<std::size_t>(endlessRooms)) {
            endless.OnCorrectDoorSelected();
        }
        out["endless"] = Rooms(endless, static_cast<std::size_t>(endlessRooms));
    }
    return engine::WriteJson(out, 2) + "\n";
}

} // namespace doorsworth::inspect
