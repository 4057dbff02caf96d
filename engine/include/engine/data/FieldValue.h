#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Weak.h"

#include <string>
#include <variant>
#include <vector>

namespace engine {

class GameObject;

// The argument of a named operation called from data (button bindings, clip events).
using OperationArg = std::variant<std::monostate, bool, int, float, std::string>;

// A call written in data: the operation `operation` of the component of type `component` on
// `target` (any component that has the operation when `component` is empty).
struct OperationCall {
    Weak<GameObject> target; // resolved when the data is read in
    std::string component;
    std::string operation;
    OperationArg argument;
};

// What a registered field holds. Numbers convert into each other when set; asset paths are
// strings (the component loads the asset); object references are resolved objects or null.
enum class FieldKind {
    Bool,
    Int,
    Float,
    String,
    Vector2,
    Color,
    Asset,
    Object,
    FloatList,
    IntList,
    StringList,
    AssetList,
    ObjectList,
    ColorList,
    CallList
};

using FieldValue =
    std::variant<std::monostate, bool, int, float, std::string, Vector2, Color, GameObject*,
                 std::vector<float>, std::vector<int>, std::vector<std::string>,
                 std::vector<GameObject*>, std::vector<Color>, std::vector<OperationCall>>;

std::string_view FieldKindName(FieldKind kind);

} // namespace engine
