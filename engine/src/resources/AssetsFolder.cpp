#include "engine/resources/AssetsFolder.h"

#include "engine/platform/Log.h"

#include <cstdlib>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

fs::path ExecutablePath() {
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : exe;
}

fs::path FindAssetsFolder(const fs::path& executable) {
    std::error_code error;
    if (const char* env = std::getenv("DOORSWORTH_ASSETS"); env != nullptr && *env != '\0') {
        if (fs::is_directory(env, error)) {
            return fs::path(env);
        }
        Log::Warning(std::string("DOORSWORTH_ASSETS is not a folder: ") + env);
    }
    if (!executable.empty()) {
        fs::path folder = fs::absolute(executable, error).parent_path();
        for (int depth = 0; depth < 8 && !folder.empty(); ++depth) {
            fs::path candidate = folder / "assets";
            if (fs::is_directory(candidate / "Resources", error)) {
                return candidate;
            }
            if (folder == folder.parent_path()) {
                break;
            }
            folder = folder.parent_path();
        }
    }
    return fs::path(DOORSWORTH_DEFAULT_ASSETS_DIR);
}

} // namespace engine
