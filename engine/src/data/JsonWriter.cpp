#include "engine/data/JsonWriter.h"

#include <charconv>
#include <cmath>

namespace engine {

JsonDocument JsonFloat(float value) {
    if (!std::isfinite(value)) {
        return nullptr;
    }
    // The shortest text that reads back as this float, read as a double: the double then
    // writes as that same short text.
    char text[32];
    const char* end = std::to_chars(text, text + sizeof text, value).ptr;
    double shortest = value;
    std::from_chars(text, end, shortest);
    return shortest;
}

JsonDocument JsonNumber(double value) {
    if (!std::isfinite(value)) {
        return nullptr;
    }
    return value;
}

std::string WriteJson(const JsonDocument& document, int indent) {
    return document.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace engine
