#pragma once

#include "engine/storage/FileSystem.h"

#include <filesystem>
#include <string_view>

namespace engine {

// Replaces a file so that a crash at any moment leaves either its old or its new content:
// the bytes go to `path` + ".tmp", are synced, renamed over `path`, and the folder is synced.
class AtomicFile {
public:
    static void Write(FileSystem& files, const std::filesystem::path& path, std::string_view bytes);
    // The temporary file Write uses for `path`.
    static std::filesystem::path TemporaryPath(const std::filesystem::path& path);
};

} // namespace engine
