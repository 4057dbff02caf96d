/*
 * Finds the folder that holds the program's assets and explains what is wrong with a folder that
 * cannot be used. The search goes from the most explicit source to the least: an environment
 * variable, the installed location, an "assets" folder near the executable, and last a path fixed
 * at build time. The result is not guaranteed to be complete, which is why a separate check
 * describes the first problem it meets.
 */
#include "engine/resources/AssetsFolder.h"

#include "engine/platform/Log.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {
// The error_code overload reports an unreadable or missing path as false instead of throwing.
bool HasResources(const fs::path& folder) {
    std::error_code error;
    return fs::is_directory(folder / "Resources", error);
}

// The executable lives where the install rules put programs: <prefix>/bin.
bool LooksInstalled(const fs::path& executable) {
    return executable.parent_path().filename() == DOORSWORTH_INSTALL_BINDIR_NAME;
}
} // namespace

fs::path ExecutablePath() {
    std::error_code error;
    // Linux keeps a link to the running program here. On failure the path is empty, which
    // FindAssetsFolder accepts and treats as unknown.
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : exe;
}

fs::path FindAssetsFolder(const fs::path& executable) {
    std::error_code error;
    if (const char* env = std::getenv("DOORSWORTH_ASSETS"); env != nullptr && *env != '\0') {
        // Any existing folder is taken, even without a Resources folder inside. Otherwise a
        // warning is logged and the search continues.
        if (fs::is_directory(env, error)) {
            return fs::path(env);
        }
        Log::Warning(std::string("DOORSWORTH_ASSETS is not a folder: ") + env);
    }
    // A bare "game" has no parent folder, so the climb below would have nowhere to start without
    // an absolute path.
    const fs::path exe = executable.empty() ? fs::path() : fs::absolute(executable, error);
    const fs::path installed =
        exe.empty()
            ? fs::path()
            : (exe.parent_path() / DOORSWORTH_INSTALLED_ASSETS_FROM_BINDIR).lexically_normal();
    if (!installed.empty() && HasResources(installed)) {
        return installed;
    }
    if (!exe.empty()) {
        fs::path folder = exe.parent_path();
        // Looks beside the executable and up to seven levels above. For /src/build/bin/game it
        // tries /src/build/bin/assets, /src/build/assets, /src/assets and /assets.
        for (int depth = 0; depth < 8 && !folder.empty(); ++depth) {
            fs::path candidate = folder / "assets";
            if (HasResources(candidate)) {
                return candidate;
            }
            // The root folder is its own parent, so the climb ends there.
            if (folder == folder.parent_path()) {
                break;
            }
            folder = folder.parent_path();
        }
    }
    if (!exe.empty() && LooksInstalled(exe)) {
        // Returned although its Resources folder was not found above, in preference to the
        // build-time path.
        return installed;
    }
    return fs::path(DOORSWORTH_DEFAULT_ASSETS_DIR);
}

// Checks from the outside in and returns the first problem as the end of a sentence; an empty
// string means none was found.
std::string AssetsFolderProblem(const fs::path& assets, const std::string& firstScene) {
    std::error_code error;
    if (!fs::exists(assets, error)) {
        return "it does not exist";
    }
    if (!fs::is_directory(assets, error)) {
        return "it is not a folder";
    }
    for (const char* inside : {"Resources", "fonts"}) {
        if (!fs::is_directory(assets / inside, error)) {
            return std::string("it has no \"") + inside + "\" folder";
        }
    }
    const fs::path scene = assets / "Resources" / "Scenes" / (firstScene + ".yaml");
    std::ifstream in(scene);
    // Peeking one character tells an empty file from one with content without reading it all.
    if (!in || in.peek() == std::ifstream::traits_type::eof()) {
        return "its first scene Resources/Scenes/" + firstScene + ".yaml is missing or empty";
    }
    return {};
}

} // namespace engine
