#pragma once

#include <string_view>

namespace engine {

// The application's version, taken from the CMake project version at build time.
std::string_view AppVersion();

} // namespace engine
