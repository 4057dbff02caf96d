#pragma once

#include <string>

namespace engine {

// A text file of the resources (localisation tables, data), read whole.
struct TextAsset {
    std::string text;
};

} // namespace engine
