/*
 * Turns a field kind into a readable phrase that names the expected form, such as "vector [x, y]"
 * for Vector2. The views point at string literals, so they stay valid for the whole run and nobody
 * owns them.
 */
#include "engine/data/FieldValue.h"

namespace engine {

std::string_view FieldKindName(FieldKind kind) {
    switch (kind) {
    case FieldKind::Bool:
        return "bool";
    case FieldKind::Int:
        return "integer";
    case FieldKind::Float:
        return "number";
    case FieldKind::String:
        return "string";
    case FieldKind::Vector2:
        return "vector [x, y]";
    case FieldKind::Color:
        return "colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a])";
    case FieldKind::Asset:
        return "asset path";
    case FieldKind::Object:
        return "object path";
    case FieldKind::FloatList:
        return "list of numbers";
    case FieldKind::IntList:
        return "list of integers";
    case FieldKind::StringList:
        return "list of strings";
    case FieldKind::AssetList:
        return "list of asset paths";
    case FieldKind::ObjectList:
        return "list of object paths";
    case FieldKind::ColorList:
        return "list of colours";
    case FieldKind::CallList:
        return "list of calls {target, operation, argument}";
    }
    // Reached only by a value that matches no case; with no default label, compilers can warn when
    // a new kind lacks one.
    return "value";
}

} // namespace engine
