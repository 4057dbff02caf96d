#pragma once

#include "core/Prefs.h"
#include "core/SaveFilePair.h"

#include <filesystem>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
class FileSystem;
}

namespace doorsworth {

// The preference store of every target but tvOS: the entries live in memory (`cache`, every
// value as text) and every change rewrites the save file pair "prefs.sav" / "prefs.md5" in the
// folder "SavesDir" of the data folder.
//
// "prefs.sav" is a header line, then one "key=value" line per entry, each line ended by "\n";
// "prefs.md5" holds the checksum text of "prefs.sav" (see Checksum). A pair whose checksum does
// not match (a hand edit, a damaged file) is dropped whole at load and a header-only pair is
// written. Saves go through SaveFilePair, so a crash at any moment of a save leaves a pair that
// loads with either the old or the new entries.
class QwPrefs final : public Prefs {
public:
    static constexpr const char* SAVE_FILE_NAME = "prefs.sav";
    static constexpr const char* CHECKSUM_FILE_NAME = "prefs.md5";
    static constexpr const char* SAVES_FOLDER_NAME = "SavesDir";

    // The player's store: Platform::DataFolder() / "SavesDir" on the real disk.
    QwPrefs();
    // A store in `directory`, created when first saved. `files` is not owned and must outlive
    // the store.
    QwPrefs(std::filesystem::path directory, engine::FileSystem& files);
    explicit QwPrefs(std::filesystem::path directory);

    const std::filesystem::path& DirectoryPath() const { return pair_.Directory(); }
    // False while the last save failed (the change is then only in memory). Also false after a
    // load that could not read the pair (an I/O error, not a checksum mismatch): changes then stay
    // in memory, and the pair is left untouched, until a Reload reads it.
    bool LastSaveSucceeded() const { return lastSaveSucceeded_; }

    // Checks the pair on disk; when it does not load (missing file, checksum mismatch), empties
    // the store, which writes a fresh header-only pair.
    void ValidateSaveFile();

    bool DeleteAll() override;
    bool DeleteKey(const std::string& key) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    int GetInt(const std::string& key, int defaultValue) override;
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    bool GetBool(const std::string& key, bool defaultValue) override;
    bool HasKey(const std::string& key) override;
    bool SetFloat(const std::string& key, float value) override;
    bool SetInt(const std::string& key, int value) override;
    bool SetLong(const std::string& key, std::int64_t value) override;
    bool SetString(const std::string& key, const std::string& value) override;
    bool SetBool(const std::string& key, bool value) override;
    std::vector<std::optional<std::string>> GetKeys() override;
    void Reload() override;

protected:
    void BeginGroup() override;
    void EndGroup() override;

private:
    std::string GetKeyWithPrefix(const std::string& key) const;
    const std::string* Find(const std::string& key) const;
    bool Set(const std::string& key, std::string text);
    // Saves now, or at the end of the open group.
    bool Changed();
    bool Save();

    SaveFilePair pair_;
    // Entries in insertion order (the order of the file), with an index by key.
    std::vector<std::pair<std::string, std::string>> cache_;
    std::unordered_map<std::string, std::size_t> index_;
    bool lastSaveSucceeded_ = true;
    // The pair on disk could not be read at the last Reload; saving would overwrite it.
    bool unreadable_ = false;
    int groupDepth_ = 0;
    bool changedInGroup_ = false;
};

} // namespace doorsworth
