#pragma once

#include <string>

namespace engine {

// What is wrong with a data file, and where: "Scenes/Boot.yaml:12: field 'speed': ...".
struct DataError {
    std::string file;
    int line = 0; // 1-based; 0 when the whole file is concerned
    std::string field;
    std::string message;

    std::string ToString() const;
};

} // namespace engine
