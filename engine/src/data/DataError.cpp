/*
 * Formats a data error as "file:12: field 'name': message", leaving out a line that is not
 * positive and an empty field.
 */
#include "engine/data/DataError.h"

namespace engine {

std::string DataError::ToString() const {
    std::string out = file;
    if (line > 0) {
        out += ":" + std::to_string(line);
    }
    out += ": ";
    if (!field.empty()) {
        out += "field '" + field + "': ";
    }
    out += message;
    return out;
}

} // namespace engine
