#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {
class FileSystem;
}

namespace doorsworth {

// The two files of the preference store, "prefs.sav" and its checksum "prefs.md5", written so
// that a crash or power cut at any moment leaves a pair that loads with the old or the new text.
//
// Store writes both texts to temporary files (".tmp"), syncs them, renames the save file into
// place, syncs the folder, then renames the checksum file and syncs again. Between the two
// renames the new "prefs.sav" is guarded by "prefs.md5.tmp", so Load also accepts that pair and
// finishes the rename. Load accepts a save text only when its checksum equals the text of a
// checksum file written with it; a hand edit or damage fails both tests and the pair is dropped.
class SaveFilePair {
public:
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

private:
    std::filesystem::path directory_;
    engine::FileSystem* files_;
};

} // namespace doorsworth
