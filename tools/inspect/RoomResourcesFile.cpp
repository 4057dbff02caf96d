/*
 * Finds out how many wrong doors, centre decorations and wall colours the game has by measuring
 * lists in its room scene. ReadCounts loads the file as text, has the engine parse it, searches
 * the object tree for the resource component and takes the length of each list. The first step
 * that fails ends the read with a message and no counts, so a caller gets all three lengths or
 * none.
 */
#include "RoomResourcesFile.h"

#include "startup/GameComponents.h"

#include "engine/data/DataReader.h"
#include "engine/setup/EngineComponents.h"

#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

namespace doorsworth::inspect {

namespace {
constexpr const char* COMPONENT_TYPE = "RoomResources";

RoomCountsReadResult Fail(std::string message) {
    return {std::nullopt, std::move(message)};
}

// The first component of type RoomResources in the objects or under them, or null.
const engine::ComponentData* FindRoomResources(const std::vector<engine::ObjectData>& objects) {
    // The search goes depth first: an object's own components, then everything under it, then its
    // next sibling. The pointer returned leads into `objects`, so the scene must outlive it.
    for (const engine::ObjectData& object : objects) {
        for (const engine::ComponentData& component : object.components) {
            if (component.typeName == COMPONENT_TYPE) {
                return &component;
            }
        }
        if (const engine::ComponentData* below = FindRoomResources(object.children)) {
            return below;
        }
    }
    return nullptr;
}

// How many entries a list field holds; 0 when the component does not set it.
std::size_t ListLength(const engine::ComponentData& component, const std::string& name) {
    for (const engine::FieldData& field : component.fields) {
        if (field.name != name) {
            continue;
        }
        // Lists of strings and lists of colours are distinct types in the field's variant, so each
        // is tried. A field of another type falls through and ends as 0, the same answer as a
        // missing or empty list.
        if (const auto* paths = std::get_if<std::vector<std::string>>(&field.value)) {
            return paths->size();
        }
        if (const auto* colours = std::get_if<std::vector<engine::Color>>(&field.value)) {
            return colours->size();
        }
    }
    return 0;
}

// The scene read the way the game reads it. Only the list lengths matter here, so the assets
// the lists name are not looked for: that is the data checker's work.
std::optional<engine::SceneData> ReadScene(const std::string& text, const std::string& file,
                                           std::vector<engine::DataError>& errors) {
    engine::RegisterEngineComponents();
    RegisterGameComponents();
    // The asset check is a static setting shared by every user of the reader, so its value is
    // remembered and put back after this one read.
    const bool checkedAssets = engine::DataReader::ChecksAssets();
    engine::DataReader::SetCheckAssets(false);
    auto scene = engine::DataReader::ReadScene(text, file, errors);
    engine::DataReader::SetCheckAssets(checkedAssets);
    return scene;
}
} // namespace

std::filesystem::path RoomResourcesFile::ScenePath(const std::filesystem::path& assetsFolder) {
    return assetsFolder / "Resources" / "Scenes" / "Game.yaml";
}

RoomCountsReadResult RoomResourcesFile::ReadCounts(const std::filesystem::path& sceneFile) {
    std::error_code error;
    // With an error code passed in, a path that cannot be queried gives false instead of throwing,
    // and so ends in the same message as a folder or a missing file.
    if (!std::filesystem::is_regular_file(sceneFile, error)) {
        return Fail(sceneFile.string() + " is not a readable file");
    }
    std::ifstream in(sceneFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<engine::DataError> errors;
    const auto scene = ReadScene(text.str(), sceneFile.string(), errors);
    if (!scene) {
        // The reader may fail without listing an error, so the list is tested before its first
        // entry is used.
        return Fail(errors.empty() ? sceneFile.string() + " does not read"
                                   : errors.front().ToString());
    }
    const engine::ComponentData* table = FindRoomResources(scene->roots);
    if (table == nullptr) {
        return Fail(sceneFile.string() + " has no object with a " + COMPONENT_TYPE + " component");
    }
    RoomResourceCounts counts;
    // Each pair ties a field name to the member it fills, and the same name goes into the error
    // message. The pointers lead into `counts`, so writing through them fills the result.
    for (auto [name, count] : {std::pair{"WrongDoors", &counts.WrongDoors},
                               std::pair{"CenterDecorations", &counts.CenterDecorations},
                               std::pair{"WallColors", &counts.WallColors}}) {
        const std::size_t length = ListLength(*table, name);
        // One empty list rejects the whole table. With 4 wrong doors and no centre decorations,
        // the 4 is already stored when the second pass fails, but Fail returns no counts, so the
        // partial result is dropped.
        if (length == 0) {
            return Fail(sceneFile.string() + ": " + COMPONENT_TYPE + "." + name +
                        " is not a list with at least one entry");
        }
        *count = static_cast<int>(length);
    }
    return {counts, {}};
}

} // namespace doorsworth::inspect
