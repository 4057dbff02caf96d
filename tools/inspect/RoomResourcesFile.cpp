#include "RoomResourcesFile.h"

#include <yaml-cpp/yaml.h>

#include <system_error>
#include <utility>

namespace doorsworth::inspect {

namespace {
constexpr const char* COMPONENT_TYPE = "RoomResources";

RoomCountsReadResult Fail(std::string message) {
    return {std::nullopt, std::move(message)};
}

// The first component of type RoomResources in the scene, or an undefined node.
YAML::Node FindRoomResources(const YAML::Node& scene) {
    const YAML::Node objects = scene.IsMap() ? scene["objects"] : YAML::Node();
    if (!objects.IsSequence()) {
        return YAML::Node(YAML::NodeType::Undefined);
    }
    for (const YAML::Node& object : objects) {
        const YAML::Node components = object.IsMap() ? object["components"] : YAML::Node();
        if (!components.IsSequence()) {
            continue;
        }
        for (const YAML::Node& component : components) {
            if (!component.IsMap()) {
                continue;
            }
            const YAML::Node type = component["type"];
            if (type.IsScalar() && type.Scalar() == COMPONENT_TYPE) {
                return component;
            }
        }
    }
    return YAML::Node(YAML::NodeType::Undefined);
}
} // namespace

std::filesystem::path RoomResourcesFile::ScenePath(const std::filesystem::path& assetsFolder) {
    return assetsFolder / "Resources" / "Scenes" / "Game.yaml";
}

RoomCountsReadResult RoomResourcesFile::ReadCounts(const std::filesystem::path& sceneFile) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(sceneFile, error)) {
        return Fail(sceneFile.string() + " is not a readable file");
    }
    try {
        const YAML::Node scene = YAML::LoadFile(sceneFile.string());
        const YAML::Node table = FindRoomResources(scene);
        if (!table.IsDefined()) {
            return Fail(sceneFile.string() + " has no object with a " + COMPONENT_TYPE +
                        " component");
        }
        RoomResourceCounts counts;
        for (auto [name, count] : {std::pair{"WrongDoors", &counts.WrongDoors},
                                   std::pair{"CenterDecorations", &counts.CenterDecorations},
                                   std::pair{"WallColors", &counts.WallColors}}) {
            const YAML::Node list = table[name];
            if (!list.IsSequence() || list.size() == 0) {
                return Fail(sceneFile.string() + ": " + COMPONENT_TYPE + "." + name +
                            " is not a list with at least one entry");
            }
            *count = static_cast<int>(list.size());
        }
        return {counts, {}};
    } catch (const YAML::Exception& failure) {
        return Fail(sceneFile.string() + ": " + failure.what());
    }
}

} // namespace doorsworth::inspect
