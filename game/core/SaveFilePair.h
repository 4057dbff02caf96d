#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class FileSystem;
}

namespace doorsworth {

// The two files of the preference store, "prefs.sav" and its checksum "prefs.md5", written so
// that a crash or power cut at any moment leaves a pair that loads with the old or the new text.
//
// Store writes both texts to new files of names no other writer uses, syncs them, renames the
// checksum to "prefs.md5.tmp", renames the save file into place, syncs the folder, then renames
// the checksum file and syncs again. Between the two
// renames the new "prefs.sav" is guarded by "prefs.md5.tmp", so Load also accepts that pair and
// finishes the rename. Load accepts a save text only when its checksum equals the text of a
// checksum file written with it; a hand edit or damage fails both tests and the pair is dropped.
//
// Only a regular file of at most MAX_FILE_BYTES is read: a link, FIFO or device in place of a file
// cannot be read (Load throws), and a larger file is damaged (Load logs it and gives nullopt).
// Writers in several processes take Lock around what they read and write.
class SaveFilePair {
public:
    static constexpr std::size_t MAX_FILE_BYTES = 1024 * 1024;
    static constexpr const char* LOCK_FILE_NAME = "prefs.lock";

    // `files` is not owned and must outlive the pair.
    SaveFilePair(std::filesystem::path directory, engine::FileSystem& files);

    const std::filesystem::path& Directory() const { return directory_; }
    std::filesystem::path SavePath() const;
    std::filesystem::path ChecksumPath() const;

    // The save text of a pair that passes the checksum test, or std::nullopt. Leftovers of an
    // interrupted save are completed or removed. Throws std::system_error when the files cannot
    // be read.
    std::optional<std::string> Load();
    // Replaces both files. Throws std::system_error; the old pair then still loads.
    void Store(const std::string& saveText);
    // The lock of the folder (created when missing), or nullptr when another process holds it
    // for longer than `wait`. Throws std::system_error when it cannot be made.
    std::shared_ptr<void> Lock(std::chrono::milliseconds wait);
    // Removes the temporary files of saves that were killed while writing them. Only for the
    // holder of Lock: another writer's files would be in use.
    void RemoveLeftovers();

private:
    std::filesystem::path directory_;
    engine::FileSystem* files_;
};

} // namespace doorsworth
