#include "core/QwPrefs.h"

#include "core/PrefsText.h"
#include "core/SaveFile.h"
#include "core/Utf8.h"

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/storage/LocalFileSystem.h"

#include <exception>
#include <system_error>

namespace doorsworth {

namespace {
void WarnIfNotStorable(const std::string& key, const std::string& text) {
    // The file has no escaping: such an entry comes back cut at its next start.
    if (key.find_first_of("=\r\n") != std::string::npos ||
        text.find_first_of("\r\n") != std::string::npos || (!key.empty() && key.front() == '#')) {
        engine::Log::Warning("The preference " + key +
                             " holds characters the save file cannot keep; it will read back cut");
    }
}
} // namespace

QwPrefs::QwPrefs() : QwPrefs(engine::Platform::DataFolder() / SAVES_FOLDER_NAME) {}

QwPrefs::QwPrefs(std::filesystem::path directory)
    : QwPrefs(std::move(directory), engine::LocalFileSystem::Instance()) {}

QwPrefs::QwPrefs(std::filesystem::path directory, engine::FileSystem& files)
    : pair_(std::move(directory), files) {
    HoldLock(LOCK_WAIT);
    Reload();
}

QwPrefs::~QwPrefs() {
    Flush();
}

void QwPrefs::WriteInBackground() {
    if (!writer_) {
        writer_ = std::make_unique<SaveWriter>(pair_);
    }
}

void QwPrefs::Flush() {
    if (writer_) {
        writer_->Wait();
        TakeWriterOutcome();
    }
}

void QwPrefs::TakeWriterOutcome() {
    const std::optional<std::exception_ptr> outcome = writer_->TakeOutcome();
    if (!outcome) {
        return;
    }
    if (!*outcome) {
        SaveSucceeded();
        return;
    }
    lastSaveSucceeded_ = false;
    try {
        std::rethrow_exception(*outcome);
    } catch (const std::exception& error) {
        LogFailure("Cannot save the preferences; changes are kept in memory until a save "
                   "succeeds: ",
                   error);
    } catch (...) {
        engine::Log::Error("Cannot save the preferences; changes are kept in memory until a "
                           "save succeeds");
    }
}

void QwPrefs::SaveSucceeded() {
    if (!lastSaveSucceeded_) {
        engine::Log::Plain("The preferences are saved again");
    }
    loggedFailure_.clear();
    lastSaveSucceeded_ = true;
}

bool QwPrefs::HoldLock(std::chrono::milliseconds wait) {
    if (lock_ != Lock::NotHeld) {
        return lock_ == Lock::Held;
    }
    try {
        lockHandle_ = pair_.Lock(wait);
    } catch (const std::exception& error) {
        // No folder to lock (read-only, out of reach): nothing can be saved there either; the
        // next save tries again.
        LogFailure("Cannot lock the save folder; changes are kept in memory until it can be: ",
                   error);
        return false;
    }
    if (!lockHandle_) {
        // Another copy of the game (or the prefs tool) is saving there: writing beside it
        // would lose one side's progress.
        engine::Log::Error("Another program is using the save folder " +
                           pair_.Directory().string() + "; this run does not save its preferences");
        lock_ = Lock::Busy;
        return false;
    }
    lock_ = Lock::Held;
    pair_.RemoveLeftovers();
    return true;
}

namespace {
using Entries = std::vector<std::pair<std::string, std::string>>;

void Put(Entries& entries, std::unordered_map<std::string, std::size_t>& index, std::string key,
         std::string value) {
    auto [position, added] = index.try_emplace(key, entries.size());
    if (added) {
        entries.emplace_back(std::move(key), std::move(value));
    } else {
        entries[position->second].second = std::move(value);
    }
}

// A cause is the error code when there is one (the path and wording around it may vary).
std::string CauseOf(const std::exception& error) {
    if (const auto* system = dynamic_cast<const std::system_error*>(&error)) {
        return system->code().category().name() + std::string(":") +
               std::to_string(system->code().value());
    }
    return error.what();
}
} // namespace

void QwPrefs::Reload() {
    Flush();                 // the pair is read only once nothing writes it
    changedInGroup_ = false; // what a group changed is dropped with the rest
    cache_.clear();
    index_.clear();
    changedWhileUnreadable_.clear();
    deletedAllWhileUnreadable_ = false;
    std::optional<std::string> text;
    try {
        text = pair_.Load();
        unreadable_ = false;
    } catch (const std::exception& error) {
        // The pair may well be whole (a file busy or out of reach for now): an empty store
        // written over it would lose the player's progress. Changes wait in memory until the
        // pair reads again.
        LogFailure("Cannot read the preferences; changes are kept in memory until they can be "
                   "read: ",
                   error);
        unreadable_ = true;
        lastSaveSucceeded_ = false;
        nextReadAttempt_ = {}; // the next change tries again at once
        return;
    }
    if (!text) {
        DeleteAll();
        return;
    }
    for (auto& [key, value] : SaveFile::Parse(*text)) {
        Put(cache_, index_, std::move(key), std::move(value));
    }
}

void QwPrefs::LogFailure(const std::string& what, const std::exception& error) {
    std::string cause = CauseOf(error);
    if (cause != loggedFailure_) {
        engine::Log::Error(what + error.what());
        loggedFailure_ = std::move(cause);
    }
}

void QwPrefs::Remember(const std::string& key) {
    if (unreadable_) {
        changedWhileUnreadable_.insert(key);
    }
}

bool QwPrefs::Recover() {
    const auto now = clock_();
    if (now < nextReadAttempt_) {
        return false;
    }
    nextReadAttempt_ = now + READ_RETRY_INTERVAL;
    std::optional<std::string> text;
    try {
        text = pair_.Load();
    } catch (const std::exception& error) {
        LogFailure("Cannot read the preferences; changes are kept in memory until they can be "
                   "read: ",
                   error);
        return false;
    }
    // What was read, then what changed in memory over it, in the order the game made it.
    Entries merged;
    std::unordered_map<std::string, std::size_t> index;
    if (text && !deletedAllWhileUnreadable_) {
        for (auto& [key, value] : SaveFile::Parse(*text)) {
            Put(merged, index, std::move(key), std::move(value));
        }
    }
    for (const auto& [key, value] : cache_) {
        if (changedWhileUnreadable_.count(key) != 0) {
            Put(merged, index, key, value);
        }
    }
    for (const auto& key : changedWhileUnreadable_) {
        auto position = index.find(key);
        if (position != index.end() && index_.count(key) == 0) {
            merged.erase(merged.begin() + static_cast<std::ptrdiff_t>(position->second));
            index.clear();
            for (std::size_t i = 0; i < merged.size(); ++i) {
                index[merged[i].first] = i;
            }
        }
    }
    cache_ = std::move(merged);
    index_ = std::move(index);
    changedWhileUnreadable_.clear();
    deletedAllWhileUnreadable_ = false;
    unreadable_ = false;
    engine::Log::Plain("The preferences can be read again; the changes made meanwhile are kept");
    return true;
}

void QwPrefs::ValidateSaveFile() {
    Flush();
    bool valid = false;
    try {
        valid = pair_.Load().has_value();
    } catch (const std::exception& error) {
        // Not read is not damaged: the pair stays as it is.
        engine::Log::Error(std::string("Cannot read the preferences: ") + error.what());
        return;
    }
    if (!valid) {
        DeleteAll();
    }
}

// Keys are kept as valid UTF-8 (the file is read back that way), so a key with invalid bytes
// finds the entry it was stored under.
std::string QwPrefs::GetKeyWithPrefix(const std::string& key) const {
    std::string valid = Utf8::Sanitize(key);
    if (KeyPrefix.empty() || valid.compare(0, KeyPrefix.size(), KeyPrefix) == 0 ||
        index_.count(valid) != 0) {
        return valid;
    }
    return KeyPrefix + valid;
}

const std::string* QwPrefs::Find(const std::string& key) const {
    auto position = index_.find(GetKeyWithPrefix(key));
    return position == index_.end() ? nullptr : &cache_[position->second].second;
}

bool QwPrefs::Set(const std::string& key, std::string text) {
    std::string stored = GetKeyWithPrefix(key);
    text = Utf8::Sanitize(text);
    WarnIfNotStorable(stored, text);
    Remember(stored);
    Put(cache_, index_, std::move(stored), std::move(text));
    return Changed();
}

bool QwPrefs::Changed() {
    if (groupDepth_ > 0) {
        changedInGroup_ = true;
        return !unreadable_ && lastSaveSucceeded_;
    }
    return Save();
}

void QwPrefs::BeginGroup() {
    ++groupDepth_;
}

void QwPrefs::EndGroup() {
    if (groupDepth_ > 0 && --groupDepth_ == 0 && changedInGroup_) {
        changedInGroup_ = false;
        Save();
    }
}

bool QwPrefs::Save() {
    if (!HoldLock(std::chrono::milliseconds(0))) {
        lastSaveSucceeded_ = false;
        return false;
    }
    if (unreadable_ && !Recover()) {
        lastSaveSucceeded_ = false;
        return false;
    }
    if (writer_) {
        TakeWriterOutcome();
        writer_->Write(SaveFile::Build(cache_));
        OnSave.Invoke();
        return lastSaveSucceeded_;
    }
    try {
        pair_.Store(SaveFile::Build(cache_));
    } catch (const std::exception& error) {
        // Logged when saving starts to fail or fails for a new reason, not on every change.
        LogFailure("Cannot save the preferences; changes are kept in memory until a save "
                   "succeeds: ",
                   error);
        lastSaveSucceeded_ = false;
        return false;
    }
    SaveSucceeded();
    OnSave.Invoke();
    return true;
}

bool QwPrefs::DeleteAll() {
    if (unreadable_) {
        changedWhileUnreadable_.clear();
        deletedAllWhileUnreadable_ = true;
    }
    cache_.clear();
    index_.clear();
    return Changed();
}

bool QwPrefs::DeleteKey(const std::string& key) {
    auto position = index_.find(GetKeyWithPrefix(key));
    if (position == index_.end()) {
        // It may be in the pair that could not be read: it goes when that pair is read.
        Remember(GetKeyWithPrefix(key));
        return true;
    }
    const std::size_t removed = position->second;
    Remember(position->first);
    index_.erase(position);
    cache_.erase(cache_.begin() + static_cast<std::ptrdiff_t>(removed));
    for (std::size_t i = removed; i < cache_.size(); ++i) {
        index_[cache_[i].first] = i;
    }
    return Changed();
}

float QwPrefs::GetFloat(const std::string& key, float defaultValue) {
    const std::string* text = Find(key);
    return text ? PrefsText::ParseFloat(*text) : defaultValue;
}

int QwPrefs::GetInt(const std::string& key, int defaultValue) {
    const std::string* text = Find(key);
    return text ? PrefsText::ParseInt(*text) : defaultValue;
}

std::int64_t QwPrefs::GetLong(const std::string& key, std::int64_t defaultValue) {
    const std::string* text = Find(key);
    return text ? PrefsText::ParseLong(*text) : defaultValue;
}

std::string QwPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const std::string* text = Find(key);
    return text ? *text : defaultValue;
}

bool QwPrefs::GetBool(const std::string& key, bool defaultValue) {
    const std::string* text = Find(key);
    return text ? PrefsText::ParseBool(*text) : defaultValue;
}

bool QwPrefs::HasKey(const std::string& key) {
    return Find(key) != nullptr;
}

bool QwPrefs::SetFloat(const std::string& key, float value) {
    return Set(key, PrefsText::FormatFloat(value));
}

bool QwPrefs::SetInt(const std::string& key, int value) {
    return Set(key, PrefsText::FormatInt(value));
}

bool QwPrefs::SetLong(const std::string& key, std::int64_t value) {
    return Set(key, PrefsText::FormatInt(value));
}

bool QwPrefs::SetString(const std::string& key, const std::string& value) {
    return Set(key, value);
}

bool QwPrefs::SetBool(const std::string& key, bool value) {
    return Set(key, PrefsText::FormatBool(value));
}

std::vector<std::optional<std::string>> QwPrefs::GetKeys() {
    std::vector<std::optional<std::string>> keys;
    keys.reserve(cache_.size());
    for (const auto& entry : cache_) {
        keys.emplace_back(entry.first);
    }
    return keys;
}

} // namespace doorsworth
