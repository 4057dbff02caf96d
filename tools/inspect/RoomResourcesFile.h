#pragma once

#include "model/RoomResourceCounts.h"

#include <filesystem>
#include <optional>
#include <string>

namespace doorsworth::inspect {

struct RoomCountsReadResult {
    std::optional<RoomResourceCounts> counts;
    // Why the file gives no counts, when it gives none.
    std::string error;
};

// The room scene's resource table as the game data holds it: the object in
// "Resources/Scenes/Game.yaml" with a component of type RoomResources, whose lists WrongDoors,
// CenterDecorations and WallColors the levels draw from.
class RoomResourcesFile {
public:
    // The scene file inside an assets folder.
    static std::filesystem::path ScenePath(const std::filesystem::path& assetsFolder);
    // The lengths of the three lists; Layouts keeps its default. A list that is missing, not a
    // list or empty makes the table unusable, and no counts come back.
    static RoomCountsReadResult ReadCounts(const std::filesystem::path& sceneFile);
};

} // namespace doorsworth::inspect
