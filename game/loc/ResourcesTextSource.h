#pragma once

#include "loc/LocTextSource.h"

namespace doorsworth {

// Reads the tables through the engine's resources ("Data/Loc_fr" under the resource root,
// cached, with the engine's case-insensitive lookup). What the running game uses.
class ResourcesTextSource : public LocTextSource {
public:
    std::optional<std::string> LoadText(const std::string& resourcePath) override;
};

} // namespace doorsworth
