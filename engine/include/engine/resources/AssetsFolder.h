#pragma once

#include <filesystem>

namespace engine {

// Where the assets folder is, wherever the program is started from: $DOORSWORTH_ASSETS if set,
// else an "assets" folder beside the executable or above it (../assets, ../../assets...), else
// the folder compiled in (DOORSWORTH_DEFAULT_ASSETS_DIR).
std::filesystem::path FindAssetsFolder(const std::filesystem::path& executable);

// The running executable's path (/proc/self/exe), empty when unknown.
std::filesystem::path ExecutablePath();

} // namespace engine
