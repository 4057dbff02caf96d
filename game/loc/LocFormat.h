#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace doorsworth {

// Fills the numbered places "{0}", "{1}" ... of a localised text with `args`. A place that has
// no argument, and any other brace, stays as written, so a faulty translation shows its fault
// rather than losing words.
std::string FormatLoc(std::string_view format, const std::vector<std::string>& args);

} // namespace doorsworth
