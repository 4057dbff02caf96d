#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The targets the game knows. Desktop is Standalone; the others are chosen for tests and for
// trying a branch with DOORSWORTH_PLATFORM=Android|IPhone|tvOS|Standalone.
enum class PlatformId { Android, IPhone, TvOS, Standalone };

class Platform {
public:
    // The platform the game runs as: the override if one is set, else DOORSWORTH_PLATFORM, else
    // Standalone. An unknown name in the variable is logged once and ignored.
    static PlatformId Current();
    // Tests pick a branch here; std::nullopt goes back to the environment's choice.
    static void SetOverride(std::optional<PlatformId> platform);
    static std::string_view Name(PlatformId platform);
    static std::optional<PlatformId> Parse(std::string_view name);

    // The persistent data folder: $XDG_DATA_HOME/doorsworth, else ~/.local/share/doorsworth
    // (what SDL_GetPrefPath gives). Created when first asked for; tests redirect it.
    static std::filesystem::path DataFolder();
    static void SetDataFolderOverride(std::optional<std::filesystem::path> folder);
};

} // namespace engine
