#include "MansionJson.h"

#include "core/Constants.h"
#include "model/Game.h"
#include "model/LevelSettings.h"

#include <sstream>

namespace doorsworth::inspect {

namespace {
void WriteRooms(std::ostringstream& out, const Level& level, std::size_t count,
                const char* indent) {
    out << "{\"ID\": " << level.ID() << ", \"rooms\": [\n";
    for (std::size_t i = 0; i < count; ++i) {
        const Room& room = *level.Rooms()[i];
        out << indent << "  {\"ID\": " << room.ID() << ", \"validDoor\": \""
            << DoorName(room.GetValidDoor()) << "\", \"WrongDoorID\": " << room.WrongDoorID()
            << ", \"CenterDecorationID\": " << room.CenterDecorationID()
            << ", \"WallColorID\": " << room.WallColorID() << ", \"LayoutID\": " << room.LayoutID()
            << ", \"leftPlateNumbers\": " << room.leftPlateNumbers()
            << ", \"rightPlateNumbers\": " << room.rightPlateNumbers() << "}"
            << (i + 1 < count ? "," : "") << "\n";
    }
    out << indent << "]}";
}
} // namespace

std::string MansionJson::Write(const GameInfo& info, InspectMode mode,
                               const RoomResourceCounts& counts, int endlessRooms) {
    return Compose(info, nullptr, mode, counts, endlessRooms);
}

std::string MansionJson::Write(const SavedGame& saved, InspectMode mode,
                               const RoomResourceCounts& counts, int endlessRooms) {
    return Compose(saved.info, &saved, mode, counts, endlessRooms);
}

std::string MansionJson::Compose(const GameInfo& info, const SavedGame* saved, InspectMode mode,
                                 const RoomResourceCounts& counts, int endlessRooms) {
    // The inspected mode and counts go to the games built here; nothing of the process's own
    // game changes.
    const LevelSettings settings{mode != InspectMode::Campaign, counts.Checked()};
    const RoomResourceCounts& used = settings.counts;

    std::ostringstream out;
    out << "{\n  \"seed\": " << info.Seed << ",\n  \"mode\": \"" << InspectModeName(mode)
        << "\",\n";
    if (saved != nullptr) {
        if (saved->profile) {
            out << "  \"profile\": " << *saved->profile << ",\n";
        }
        out << "  \"progress\": {\"CurrentLevelId\": " << saved->info.CurrentLevelId
            << ", \"MaxLevelId\": " << saved->info.MaxLevelId
            << ", \"MaxRoomReached\": " << saved->info.MaxRoomReached << "},\n";
    }
    out << "  \"resourceCounts\": {\"WrongDoors\": " << used.WrongDoors
        << ", \"CenterDecorations\": " << used.CenterDecorations
        << ", \"WallColors\": " << used.WallColors << "},\n";

    if (mode == InspectMode::Campaign) {
        // The super level renumbers the rooms it shares with the floors, so the floors come
        // from a game that plays floor 1 and the super level from a second one.
        GameInfo floorsInfo = info;
        floorsInfo.CurrentLevelId = Constants::FIRST_LEVEL_ID;
        const Game floors(floorsInfo, settings);
        out << "  \"floors\": [\n";
        const auto& levels = floors.Floors();
        for (std::size_t i = 0; i < levels.size(); ++i) {
            out << "    ";
            WriteRooms(out, *levels[i], levels[i]->Rooms().size(), "    ");
            out << (i + 1 < levels.size() ? "," : "") << "\n";
        }
        out << "  ],\n";

        GameInfo superInfo = info;
        superInfo.CurrentLevelId = Constants::SUPER_LEVEL_ID;
        const Game super(superInfo, settings);
        out << "  \"superLevel\": ";
        WriteRooms(out, *super.CurrentLevel(), super.CurrentLevel()->Rooms().size(), "  ");
        out << "\n}\n";
    } else {
        GameInfo endlessInfo = info;
        endlessInfo.NbRoomsPerLevel = {1};
        endlessInfo.CurrentLevelId = Constants::FIRST_LEVEL_ID;
        Game game(endlessInfo, settings);
        Level& endless = *game.CurrentLevel();
        while (endless.Rooms().size() < static_cast<std::size_t>(endlessRooms)) {
            endless.OnCorrectDoorSelected();
        }
        out << "  \"endless\": ";
        WriteRooms(out, endless, static_cast<std::size_t>(endlessRooms), "  ");
        out << "\n}\n";
    }
    return out.str();
}

} // namespace doorsworth::inspect
