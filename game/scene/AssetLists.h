#pragma once

#include <memory>
#include <string>
#include <vector>

namespace doorsworth {

// An asset list field's contents: what each path loads. A path that loads nothing keeps its
// place as none, so ids still index the right entries.
template <class T, class Load>
std::vector<std::shared_ptr<const T>> LoadAll(const std::vector<std::string>& paths, Load load) {
    std::vector<std::shared_ptr<const T>> loaded;
    loaded.reserve(paths.size());
    for (const std::string& path : paths) {
        loaded.push_back(load(path));
    }
    return loaded;
}

// The names of the loaded assets, an empty name for none: what the field reads back.
template <class T>
std::vector<std::string> NamesOf(const std::vector<std::shared_ptr<const T>>& list) {
    std::vector<std::string> names;
    for (const auto& item : list) {
        names.push_back(item ? item->Name() : std::string());
    }
    return names;
}

} // namespace doorsworth
