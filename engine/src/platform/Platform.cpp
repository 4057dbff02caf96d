/*
 * Tells which platform the program runs as and where its data goes. An override kept in the
 * current engine context wins; otherwise the environment is read anew on each call, so a change to
 * either takes effect at once.
 */
#include "engine/platform/Platform.h"

#include "engine/context/EngineContext.h"
#include "engine/platform/Log.h"

#include <cstdlib>
#include <system_error>

namespace engine {

namespace {
// What a run (a test) has set in place of the environment.
struct PlatformOverrides {
    std::optional<PlatformId> platform;
    std::optional<std::filesystem::path> folder;
};
PlatformOverrides& Overrides() {
    return EngineContext::Current().State().Get<PlatformOverrides>();
}
std::optional<PlatformId>& PlatformOverride() {
    return Overrides().platform;
}
std::optional<std::filesystem::path>& FolderOverride() {
    return Overrides().folder;
}
PlatformId FromEnvironment() {
    const char* name = std::getenv("DOORSWORTH_PLATFORM");
    // An empty variable counts as unset and gives no warning.
    if (name == nullptr || *name == '\0') {
        return PlatformId::Standalone;
    }
    if (auto parsed = Platform::Parse(name)) {
        return *parsed;
    }
    // Static because this runs on each Current call without an override; a bad name is reported
    // once per process.
    static bool warned = false;
    if (!warned) {
        warned = true;
        Log::Warning(std::string("DOORSWORTH_PLATFORM names no platform: ") + name +
                     " (expected Android, IPhone, tvOS or Standalone); using Standalone");
    }
    return PlatformId::Standalone;
}
} // namespace

PlatformId Platform::Current() {
    if (PlatformOverride()) {
        return *PlatformOverride();
    }
    return FromEnvironment();
}

void Platform::SetOverride(std::optional<PlatformId> platform) {
    PlatformOverride() = platform;
}

// Parse compares against these names, so changing one also changes what DOORSWORTH_PLATFORM
// accepts.
std::string_view Platform::Name(PlatformId platform) {
    switch (platform) {
    case PlatformId::Android:
        return "Android";
    case PlatformId::IPhone:
        return "IPhone";
    case PlatformId::TvOS:
        return "tvOS";
    case PlatformId::Standalone:
        break;
    }
    return "Standalone";
}

// Case matters: "tvOS" parses and "tvos" gives nullopt.
std::optional<PlatformId> Platform::Parse(std::string_view name) {
    for (PlatformId id :
         {PlatformId::Android, PlatformId::IPhone, PlatformId::TvOS, PlatformId::Standalone}) {
        if (Name(id) == name) {
            return id;
        }
    }
    return std::nullopt;
}

// Tries the override, XDG_DATA_HOME, HOME and then the temporary folder. XDG_DATA_HOME counts when
// it starts with a slash, so a relative value falls through to HOME.
std::filesystem::path Platform::DataFolder() {
    std::filesystem::path folder;
    if (FolderOverride()) {
        folder = *FolderOverride();
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        folder = std::filesystem::path(xdg) / "doorsworth";
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        folder = std::filesystem::path(home) / ".local" / "share" / "doorsworth";
    } else {
        folder = std::filesystem::temp_directory_path() / "doorsworth";
        Log::Warning("Neither XDG_DATA_HOME nor HOME is set; data goes to " + folder.string());
    }
    std::error_code error;
    // The error_code overload reports a failure instead of throwing. The path is returned even
    // then, so a caller's later file access can still fail.
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error("Cannot create the data folder " + folder.string() + ": " + error.message());
    }
    return folder;
}

// nullopt removes the override and brings the environment lookup back.
void Platform::SetDataFolderOverride(std::optional<std::filesystem::path> folder) {
    FolderOverride() = std::move(folder);
}

} // namespace engine
