#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

// The one way the engine, the game and the tools write JSON: build a document, then write it.
// Keys keep the order they were added in.
using JsonDocument = nlohmann::ordered_json;

// A float as the number it reads as: 0.1f is written 0.1, not 0.100000001490116. NaN and the
// infinities have no JSON form and are written null.
JsonDocument JsonFloat(float value);
// The same for a double (null when not finite).
JsonDocument JsonNumber(double value);

// The document as text: on one line when `indent` is negative, else one value a line indented
// by that many spaces. Text that is not UTF-8 is written with replacement characters rather
// than refused; nothing throws.
std::string WriteJson(const JsonDocument& document, int indent = -1);

} // namespace engine
