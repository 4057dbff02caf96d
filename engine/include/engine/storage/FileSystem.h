#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The file operations a durable save is made of, one call per step, so that a test can stop a
// save between any two of them (see MemoryFileSystem) and check what the next start finds.
//
// Nothing written is durable until it is synced: WriteFile puts bytes in a file, SyncFile makes
// them survive a power cut, Rename replaces the target atomically, and SyncDirectory makes the
// renames and new names of a folder survive a power cut. Every operation throws
// std::system_error when the file system refuses it.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual bool Exists(const std::filesystem::path& path) = 0;
    // The whole content, or std::nullopt when there is no such file.
    virtual std::optional<std::string> ReadFile(const std::filesystem::path& path) = 0;
    virtual void CreateDirectories(const std::filesystem::path& folder) = 0;
    // Creates or truncates the file and writes every byte.
    virtual void WriteFile(const std::filesystem::path& path, std::string_view bytes) = 0;
    virtual void SyncFile(const std::filesystem::path& path) = 0;
    virtual void SyncDirectory(const std::filesystem::path& folder) = 0;
    // Atomically replaces `to` (if present) by `from`.
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Removes the file; an absent file is not an error.
    virtual void Remove(const std::filesystem::path& path) = 0;

    // Like ReadFile, but only from a regular file named by `path` itself (not a link, a FIFO or a
    // device), and throws std::system_error with EFBIG when it holds more than `maxBytes`.
    virtual std::optional<std::string> ReadRegularFile(const std::filesystem::path& path,
                                                       std::size_t maxBytes);
    // Creates a file that must not exist yet (never through a link) and writes every byte.
    virtual void CreateNewFile(const std::filesystem::path& path, std::string_view bytes);
    // The names of the entries of `folder` (none when it cannot be listed).
    virtual std::vector<std::string> List(const std::filesystem::path& folder);
    // An exclusive advisory lock between processes, held while the returned handle lives, or
    // nullptr when another process still holds it after `wait`. Taking a lock this process
    // already holds shares it. Throws std::system_error when the lock file cannot be made.
    virtual std::shared_ptr<void> Lock(const std::filesystem::path& lockFile,
                                       std::chrono::milliseconds wait);
};

} // namespace engine
