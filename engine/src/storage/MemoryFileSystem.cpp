/*
 * Simulates a disk in memory that can fail at a chosen step or lose what was not synced. Names
 * point to inodes, and each inode holds its current and its durable content, while a second map
 * holds the durable names. SyncFile makes content durable, SyncDirectory makes names durable, and
 * PowerCut goes back to the durable state of both. Changes and syncs pass through Failing, which
 * counts them.
 */
#include "engine/storage/MemoryFileSystem.h"

#include <cerrno>
#include <system_error>

namespace engine {

namespace {
std::string Key(const std::filesystem::path& path) {
    return path.lexically_normal().string();
}
std::string ParentKey(const std::string& key) {
    return std::filesystem::path(key).parent_path().string();
}
[[noreturn]] void Fail(int error, const char* what, const std::filesystem::path& path) {
    throw std::system_error(error, std::generic_category(),
                            std::string(what) + " " + path.string());
}
} // namespace

bool MemoryFileSystem::Failing() {
    // The counter moves on at each call, so a failure set by number hits one step and later ones
    // succeed again, unless the disk is read-only.
    const std::size_t step = steps_++;
    return readOnly_ || (failAt_ && *failAt_ == step);
}

bool MemoryFileSystem::FolderExists(const std::filesystem::path& folder) const {
    const std::string key = Key(folder);
    // The root and the current folder exist without ever being created.
    return key.empty() || key == "." || key == "/" || folders_.count(key) != 0;
}

bool MemoryFileSystem::Exists(const std::filesystem::path& path) {
    const std::string key = Key(path);
    return names_.count(key) != 0 || folders_.count(key) != 0;
}

std::optional<std::string> MemoryFileSystem::ReadFile(const std::filesystem::path& path) {
    auto name = names_.find(Key(path));
    if (name == names_.end()) {
        return std::nullopt;
    }
    return inodes_.at(name->second).content;
}

void MemoryFileSystem::CreateDirectories(const std::filesystem::path& folder) {
    if (Failing()) {
        Fail(EROFS, "cannot create", folder);
    }
    for (std::filesystem::path part = folder.lexically_normal(); !part.empty();
         part = part.parent_path()) {
        // The parent of the root is the root itself, so without this stop the loop would not end.
        // For "a/b/c" it adds "a/b/c", "a/b" and "a".
        if (part == part.root_path()) {
            break;
        }
        folders_.insert(Key(part));
    }
}

void MemoryFileSystem::WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    const std::string key = Key(path);
    if (!FolderExists(ParentKey(key))) {
        Fail(ENOENT, "cannot create", path);
    }
    // Asked once and kept, because a second call would count another step.
    const bool failing = Failing();
    if (failing && readOnly_) {
        Fail(EROFS, "cannot create", path);
    }
    auto name = names_.find(key);
    // An existing name keeps its inode, so overwriting changes the current content and leaves the
    // durable one until SyncFile.
    if (name == names_.end()) {
        name = names_.emplace(key, nextInode_++).first;
    }
    Inode& inode = inodes_[name->second];
    if (failing) {
        // Leaves a torn write behind: of 10 bytes, the first 5 stay in the file.
        inode.content = std::string(bytes.substr(0, bytes.size() / 2));
        Fail(EIO, "cannot write", path);
    }
    inode.content = std::string(bytes);
}

void MemoryFileSystem::SyncFile(const std::filesystem::path& path) {
    auto name = names_.find(Key(path));
    if (name == names_.end()) {
        Fail(ENOENT, "cannot open", path);
    }
    if (Failing()) {
        Fail(EIO, "cannot sync", path);
    }
    Inode& inode = inodes_[name->second];
    inode.durable = inode.content;
}

void MemoryFileSystem::SyncDirectory(const std::filesystem::path& folder) {
    if (!FolderExists(folder)) {
        Fail(ENOENT, "cannot open", folder);
    }
    if (Failing()) {
        Fail(EIO, "cannot sync", folder);
    }
    const std::string parent = Key(folder);
    // The folder's old durable names go first, so that files removed or renamed away do not return
    // after a power cut. Only direct children are touched.
    for (auto it = durableNames_.begin(); it != durableNames_.end();) {
        it = ParentKey(it->first) == parent ? durableNames_.erase(it) : std::next(it);
    }
    for (const auto& [key, inode] : names_) {
        if (ParentKey(key) == parent) {
            durableNames_[key] = inode;
        }
    }
}

void MemoryFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    auto name = names_.find(Key(from));
    if (name == names_.end()) {
        Fail(ENOENT, "cannot rename", from);
    }
    if (Failing()) {
        Fail(EIO, "cannot rename", from);
    }
    // The name moves and the inode stays the same, so both its contents go along. A replaced
    // target's inode is kept, as a durable name may still point to it.
    const std::uint64_t inode = name->second;
    names_.erase(name);
    names_[Key(to)] = inode;
}

void MemoryFileSystem::Remove(const std::filesystem::path& path) {
    if (Failing()) {
        Fail(EIO, "cannot remove", path);
    }
    names_.erase(Key(path));
}

// After a rename whose directory was not synced, the old name mapping returns, so the target shows
// its former durable content. Folders are not rolled back.
void MemoryFileSystem::PowerCut() {
    names_ = durableNames_;
    for (auto& [id, inode] : inodes_) {
        inode.content = inode.durable;
    }
}

} // namespace engine
