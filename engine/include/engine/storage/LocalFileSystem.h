#pragma once

#include "engine/storage/FileSystem.h"

namespace engine {

// The real disk, through POSIX calls (open, write, fsync, rename, flock).
class LocalFileSystem final : public FileSystem {
public:
    // One shared instance, never destroyed, for stores that are not handed another one.
    static LocalFileSystem& Instance();

    bool Exists(const std::filesystem::path& path) override;
    std::optional<std::string> ReadFile(const std::filesystem::path& path) override;
    void CreateDirectories(const std::filesystem::path& folder) override;
    void WriteFile(const std::filesystem::path& path, std::string_view bytes) override;
    void SyncFile(const std::filesystem::path& path) override;
    void SyncDirectory(const std::filesystem::path& folder) override;
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void Remove(const std::filesystem::path& path) override;
    std::optional<std::string> ReadRegularFile(const std::filesystem::path& path,
                                               std::size_t maxBytes) override;
    void CreateNewFile(const std::filesystem::path& path, std::string_view bytes) override;
    std::vector<std::string> List(const std::filesystem::path& folder) override;
    // flock on `lockFile`, created when missing.
    std::shared_ptr<void> Lock(const std::filesystem::path& lockFile,
                               std::chrono::milliseconds wait) override;
};

} // namespace engine
