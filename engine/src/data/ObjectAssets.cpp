/*
 * Lists the asset paths of one kind that an object tree refers to, without duplicates and in the
 * order first met. AssetPathsIn starts the list and Collect fills it, an object's own components
 * before its children.
 */
#include "engine/data/ObjectAssets.h"

#include "engine/data/ComponentType.h"

#include <algorithm>
#include <variant>

namespace engine {

namespace {

void Collect(const ObjectData& object, std::string_view kind, std::vector<std::string>& paths) {
    const auto add = [&paths](const std::string& path) {
        if (!path.empty() && std::find(paths.begin(), paths.end(), path) == paths.end())
            paths.push_back(path);
    };
    for (const ComponentData& component : object.components) {
        for (const FieldData& field : component.fields) {
            // Fields without type info cannot tell their asset kind and are skipped. A matching
            // field may hold one path or a list of them; other value types add nothing.
            if (field.info == nullptr || field.info->assetKind != kind)
                continue;
            if (const auto* one = std::get_if<std::string>(&field.value))
                add(*one);
            else if (const auto* list = std::get_if<std::vector<std::string>>(&field.value))
                std::for_each(list->begin(), list->end(), add);
        }
    }
    for (const ObjectData& child : object.children)
        Collect(child, kind, paths);
}

} // namespace

std::vector<std::string> AssetPathsIn(const ObjectData& root, std::string_view kind) {
    std::vector<std::string> paths;
    Collect(root, kind, paths);
    return paths;
}

} // namespace engine
