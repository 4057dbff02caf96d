#pragma once

#include "core/Prefs.h"
#include "core/SaveFilePair.h"
#include "core/SaveWriter.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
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
//
// The game's store writes in the background (WriteInBackground): a change is then in memory
// when its setter returns and on its way to the disk in the order made, and OnSave follows
// the hand-over.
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
    // Waits for the last change to be on disk.
    ~QwPrefs() override;

    // From now on saves go to a writer thread, so that the caller does not wait for the disk.
    // A setter then reports the outcome of the saves finished so far (false once one failed,
    // until one succeeds). Reading the pair again (Reload, ValidateSaveFile, a retry after an
    // unreadable pair) first waits for the writer.
    void WriteInBackground();
    // Returns once every change made so far is on disk or has failed (logged).
    void Flush();

    const std::filesystem::path& DirectoryPath() const { return pair_.Directory(); }
    // False while the last save failed (the change is then only in memory). Also false after a
    // load that could not read the pair (an I/O error, not a checksum mismatch): changes then stay
    // in memory and the pair is left untouched. The next change reads the pair again, and so
    // does a change at most once every READ_RETRY_INTERVAL after that; once it reads (or is
    // found absent) the changes made meanwhile are applied over it and saving resumes.
    bool LastSaveSucceeded() const { return lastSaveSucceeded_; }

    static constexpr std::chrono::seconds READ_RETRY_INTERVAL{1};
    // How long a store waits at start for another process (a second game, the prefs tool) to
    // release the save folder before it runs without saving.
    static constexpr std::chrono::milliseconds LOCK_WAIT{3000};
    // True when another process held the save folder: nothing this store changes is saved.
    bool SavingDisabled() const override { return lock_ == Lock::Busy; }
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    // The time the read retries are paced by (tests step it by hand).
    void SetClock(Clock clock) { clock_ = std::move(clock); }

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
    // Reads the pair that could not be read before and applies the changes made since over
    // it. False when it still cannot be read (or it is not yet time to try).
    bool Recover();
    // Logs a failure once per cause: the same error on every change says nothing new.
    void LogFailure(const std::string& what, const std::exception& error);
    void Remember(const std::string& key);
    // Takes the folder's lock when it is not held yet; false while it cannot be.
    bool HoldLock(std::chrono::milliseconds wait);
    // Takes in how the background saves finished so far, logging a failure or a recovery.
    void TakeWriterOutcome();
    void SaveSucceeded();

    SaveFilePair pair_;
    // The folder's lock, held for the store's life from the read at start on, so no other
    // process writes between what this one read and what it writes.
    enum class Lock { NotHeld, Held, Busy };
    Lock lock_ = Lock::NotHeld;
    std::shared_ptr<void> lockHandle_;
    // Entries in insertion order (the order of the file), with an index by key.
    std::vector<std::pair<std::string, std::string>> cache_;
    std::unordered_map<std::string, std::size_t> index_;
    bool lastSaveSucceeded_ = true;
    // The pair on disk could not be read at the last Reload; saving would overwrite it.
    bool unreadable_ = false;
    // While unreadable_: the keys changed in memory, and whether everything was deleted first.
    std::unordered_set<std::string> changedWhileUnreadable_;
    bool deletedAllWhileUnreadable_ = false;
    std::chrono::steady_clock::time_point nextReadAttempt_{};
    Clock clock_ = [] { return std::chrono::steady_clock::now(); };
    // The cause of the last failure logged, empty after a success.
    std::string loggedFailure_;
    int groupDepth_ = 0;
    bool changedInGroup_ = false;
    // Last, so that it is gone (its writes done) before what it writes with.
    std::unique_ptr<SaveWriter> writer_;
};

} // namespace doorsworth
