#pragma once

#include <optional>
#include <string>

namespace doorsworth {

// Where the game's table reads its files from: a resource path without extension
// ("Data/Loc_fr") to the file's whole text, or nothing when there is no such resource.
class LocTextSource {
public:
    virtual ~LocTextSource() = default;
    virtual std::optional<std::string> LoadText(const std::string& resourcePath) = 0;
};

} // namespace doorsworth
