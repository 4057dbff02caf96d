#pragma once

#include "engine/storage/FileSystem.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace engine {

// A file system in memory that knows what would survive a power cut, for tests of durable
// saves.
//
// Every call that changes something (create folders, write, sync, rename, remove) is one
// numbered step. FailAtStep(n) makes step n throw instead, as if the process died there; a
// failing write leaves the first half of its bytes in the file (a torn write). PowerCut() then
// throws away what was never made durable: file contents written since their last SyncFile go
// back to the synced bytes (nothing, for a file never synced), and names created, renamed or
// removed since the last SyncDirectory of their folder go back to what that sync saw. Folders
// are durable as soon as they are created.
class MemoryFileSystem final : public FileSystem {
public:
    bool Exists(const std::filesystem::path& path) override;
    std::optional<std::string> ReadFile(const std::filesystem::path& path) override;
    void CreateDirectories(const std::filesystem::path& folder) override;
    void WriteFile(const std::filesystem::path& path, std::string_view bytes) override;
    void SyncFile(const std::filesystem::path& path) override;
    void SyncDirectory(const std::filesystem::path& folder) override;
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void Remove(const std::filesystem::path& path) override;

    // Steps taken since construction.
    std::size_t StepCount() const { return steps_; }
    // The step (counted from 0 since construction) that fails; std::nullopt fails none.
    void FailAtStep(std::optional<std::size_t> step) { failAt_ = step; }
    // Every later change fails too, like a folder that became read-only.
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    void PowerCut();

private:
    struct Inode {
        std::string content;
        std::string durable;
    };
    // Counts one step; true when it is the one that must fail (or the store is read-only).
    bool Failing();
    bool FolderExists(const std::filesystem::path& folder) const;

    std::map<std::string, std::uint64_t> names_;
    std::map<std::string, std::uint64_t> durableNames_;
    std::map<std::uint64_t, Inode> inodes_;
    std::set<std::string> folders_;
    std::uint64_t nextInode_ = 1;
    std::size_t steps_ = 0;
    std::optional<std::size_t> failAt_;
    bool readOnly_ = false;
};

} // namespace engine
