/*
 * Gives tests a temporary folder of their own on the real disk, with helpers to read and write
 * whole files and to lay down a save with a matching checksum. The folder lives exactly as long as
 * the object.
 */
#pragma once

#include "core/Checksum.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace doorsworth::testing {

// A fresh folder under the system's temporary folder, removed with everything in it.
class PrefsTestFolder {
public:
    PrefsTestFolder() {
        // Two random numbers in the name make it very unlikely that tests running at the same time
        // share a folder.
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                ("doorsworth-prefs-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~PrefsTestFolder() {
        // The overload with an error code reports failure without throwing, which matters in a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the same folder a second time, perhaps while the other object still uses
    // it.
    PrefsTestFolder(const PrefsTestFolder&) = delete;
    PrefsTestFolder& operator=(const PrefsTestFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Binary mode keeps the bytes as they are, so comparisons and checksums hold. A file that
    // cannot be opened reads as an empty text.
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Write(const std::filesystem::path& file, const std::string& text) {
        // The temporary stream is closed at the end of the statement, so the text is in the file
        // when Write returns.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }

    // The pair "prefs.sav" / "prefs.md5" in `saves` holding `text`, as the game would write it.
    static void WritePair(const std::filesystem::path& saves, const std::string& text) {
        std::filesystem::create_directories(saves);
        Write(saves / "prefs.sav", text);
        Write(saves / "prefs.md5", Checksum::OfBytes(text));
    }

private:
    std::filesystem::path path_;
};

} // namespace doorsworth::testing
