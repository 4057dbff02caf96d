#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Where the assets folder is, wherever the program is started from, first match wins:
//   1. $DOORSWORTH_ASSETS when it names a folder;
//   2. the installed layout: <prefix>/share/doorsworth for an executable in <prefix>/bin
//      (the relative path is the one the install rules use, so a moved prefix still works);
//   3. an "assets" folder beside the executable or above it (../assets, ../../assets...), as
//      in a build tree inside the source tree;
//   4. the folder compiled in (DOORSWORTH_DEFAULT_ASSETS_DIR), except for an executable that
//      sits in a "bin" folder: an installed game never falls back to the source tree it was
//      built from, so a broken installation shows up as one.
// With no match the installed folder (or, outside a "bin" folder, the compiled-in one) is
// returned, so that the error names the folder that was expected.
std::filesystem::path FindAssetsFolder(const std::filesystem::path& executable);

// Why `assets` cannot be the game's assets folder (missing, not a folder, no "Resources"
// or "fonts" inside, the first scene `firstScene` not readable), or empty when it looks whole.
std::string AssetsFolderProblem(const std::filesystem::path& assets, const std::string& firstScene);

// The running executable's path (/proc/self/exe), empty when unknown.
std::filesystem::path ExecutablePath();

} // namespace engine
