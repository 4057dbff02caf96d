#pragma once

#include "engine/core/Vector2.h"
#include "engine/data/FieldValue.h"

#include <string>
#include <vector>

namespace engine {

class ComponentType;
struct FieldInfo;

// A data file read and checked, before any object exists. Object references are kept as
// paths and resolved when the objects are built.
struct FieldData {
    std::string name;
    const FieldInfo* info = nullptr; // the registered field; lives as long as the registry
    FieldValue value;                // references: std::monostate, filled in when built
    std::vector<std::string> paths;  // Object / ObjectList / CallList: the target paths
    int line = 0;
};

struct ComponentData {
    std::string typeName;
    const ComponentType* type = nullptr; // lives as long as the registry
    bool enabled = true;
    std::vector<FieldData> fields;
    int line = 0;
};

struct ObjectData {
    std::string name;
    std::string tag = "Untagged";
    bool active = true;
    Vector2 position{};
    float rotation = 0.0f;
    Vector2 scale = Vector2::One();
    std::vector<ComponentData> components;
    std::vector<ObjectData> children;
    int line = 0;
};

struct SceneData {
    std::string name;
    std::string file;
    std::vector<ObjectData> roots;
};

} // namespace engine
