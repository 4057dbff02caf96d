#include "core/QwPrefs.h"

#include "core/PrefsText.h"
#include "core/SaveFile.h"
#include "core/Utf8.h"

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/storage/LocalFileSystem.h"

#include <exception>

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
    Reload();
}

void QwPrefs::Reload() {
    changedInGroup_ = false; // what a group changed is dropped with the rest
    cache_.clear();
    index_.clear();
    std::optional<std::string> text;
    try {
        text = pair_.Load();
        unreadable_ = false;
    } catch (const std::exception& error) {
        // The pair may well be whole (a file busy or out of reach for now): an empty store
        // written over it would lose the player's progress. Nothing is written until a
        // Reload reads it.
        engine::Log::Error(std::string("Cannot read the preferences; they are not saved until "
                                       "they can be read: ") +
                           error.what());
        unreadable_ = true;
        lastSaveSucceeded_ = false;
        return;
    }
    if (!text) {
        DeleteAll();
        return;
    }
    for (auto& [key, value] : SaveFile::Parse(*text)) {
        auto [position, added] = index_.try_emplace(key, cache_.size());
        if (added) {
            cache_.emplace_back(std::move(key), std::move(value));
        } else {
            cache_[position->second].second = std::move(value);
        }
    }
}

void QwPrefs::ValidateSaveFile() {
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
    auto [position, added] = index_.try_emplace(stored, cache_.size());
    if (added) {
        cache_.emplace_back(std::move(stored), std::move(text));
    } else {
        cache_[position->second].second = std::move(text);
    }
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
    if (unreadable_) {
        lastSaveSucceeded_ = false;
        return false;
    }
    try {
        pair_.Store(SaveFile::Build(cache_));
    } catch (const std::exception& error) {
        // Logged when saving starts to fail, not on every change after that.
        if (lastSaveSucceeded_) {
            engine::Log::Error(std::string("Cannot save the preferences; changes are kept in "
                                           "memory until a save succeeds: ") +
                               error.what());
        }
        lastSaveSucceeded_ = false;
        return false;
    }
    if (!lastSaveSucceeded_) {
        engine::Log::Plain("The preferences are saved again");
    }
    lastSaveSucceeded_ = true;
    OnSave.Invoke();
    return true;
}

bool QwPrefs::DeleteAll() {
    cache_.clear();
    index_.clear();
    return Changed();
}

bool QwPrefs::DeleteKey(const std::string& key) {
    auto position = index_.find(GetKeyWithPrefix(key));
    if (position == index_.end()) {
        return true;
    }
    const std::size_t removed = position->second;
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
