/*
 * Default forms of some file operations, composed from the simpler ones or doing nothing.
 */
#include "engine/storage/FileSystem.h"

#include <cerrno>
#include <system_error>

namespace engine {

// The defaults serve the file systems of tests, which hold no links, devices or other processes.
std::optional<std::string> FileSystem::ReadRegularFile(const std::filesystem::path& path,
                                                       std::size_t maxBytes) {
    std::optional<std::string> bytes = ReadFile(path);
    // The limit is checked after the whole file is read; exactly `maxBytes` still passes.
    if (bytes && bytes->size() > maxBytes) {
        throw std::system_error(EFBIG, std::generic_category(), "too large " + path.string());
    }
    return bytes;
}

void FileSystem::CreateNewFile(const std::filesystem::path& path, std::string_view bytes) {
    if (Exists(path)) {
        throw std::system_error(EEXIST, std::generic_category(), "cannot create " + path.string());
    }
    WriteFile(path, bytes);
}

std::vector<std::string> FileSystem::List(const std::filesystem::path&) {
    return {};
}

std::shared_ptr<void> FileSystem::Lock(const std::filesystem::path&, std::chrono::milliseconds) {
    // Excludes nobody, but must not be null, since LocalFileSystem returns null for a lock it
    // could not get in time.
    return std::make_shared<int>(0);
}

} // namespace engine
