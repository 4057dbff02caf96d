/*
 * Reads and writes typed preferences through one key-value store, converting when an entry's type
 * differs from the type asked for. Calls that take a key first run it through GetKeyWithPrefix, so
 * a getter and a setter given the same key reach the same entry. Getters use the default only when
 * there is no entry; one that does not convert gives 0 or false instead. Setters pass the store's
 * result through Saved, which tells OnSave listeners of a successful write.
 */
#include "core/PlatformPrefs.h"

#include "core/PrefsText.h"

#include "engine/platform/Platform.h"
#include "engine/storage/LocalFileSystem.h"

#include <cmath>
#include <limits>

namespace doorsworth {

namespace {
using Value = engine::KeyValueStore::Value;

// A float entry read as an integer is cut towards zero; out of range reads as 0.
std::int64_t ToInteger(const Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return *integer;
    }
    if (const auto* real = std::get_if<float>(&value)) {
        const double cut = std::trunc(static_cast<double>(*real));
        // Just under 2^63 (about 9.22e18), so the cast below cannot overflow, which would be
        // undefined behaviour. NaN and the infinities fail isfinite.
        constexpr double LIMIT = 9.2e18;
        return std::isfinite(cut) && std::fabs(cut) < LIMIT ? static_cast<std::int64_t>(cut) : 0;
    }
    // Text must be a whole number: "12.5" gives 0 here, while a float entry of 12.5 gives 12.
    return PrefsText::ParseLong(std::get<std::string>(value));
}
} // namespace

PlatformPrefs::PlatformPrefs()
    : PlatformPrefs(engine::Platform::DataFolder() / STORE_FILE_NAME,
                    engine::LocalFileSystem::Instance()) {}

PlatformPrefs::PlatformPrefs(std::filesystem::path file, engine::FileSystem& files)
    : store_(std::move(file), files) {}

std::string PlatformPrefs::GetKeyWithPrefix(const std::string& key) const {
    // With the prefix "p_", "vol" becomes "p_vol" and "p_vol" stays as it is, so both name one
    // entry.
    if (KeyPrefix.empty() || key.compare(0, KeyPrefix.size(), KeyPrefix) == 0) {
        return key;
    }
    return KeyPrefix + key;
}

// The setters make the store call in the argument, so listeners run after the write, and a failed
// write reaches none.
bool PlatformPrefs::Saved(bool written) {
    if (written) {
        OnSave.Invoke();
    }
    return written;
}

bool PlatformPrefs::DeleteAll() {
    return store_.DeleteAll();
}

bool PlatformPrefs::DeleteKey(const std::string& key) {
    return store_.DeleteKey(GetKeyWithPrefix(key));
}

float PlatformPrefs::GetFloat(const std::string& key, float defaultValue) {
    const std::optional<Value> value = store_.Get(GetKeyWithPrefix(key));
    if (!value) {
        return defaultValue;
    }
    if (const auto* real = std::get_if<float>(&*value)) {
        return *real;
    }
    if (const auto* integer = std::get_if<std::int64_t>(&*value)) {
        // A float holds 24 significant bits, so large integers round: 16777217 reads as 16777216.
        return static_cast<float>(*integer);
    }
    return PrefsText::ParseFloat(std::get<std::string>(*value));
}

int PlatformPrefs::GetInt(const std::string& key, int defaultValue) {
    const std::optional<Value> value = store_.Get(GetKeyWithPrefix(key));
    if (!value) {
        return defaultValue;
    }
    const std::int64_t integer = ToInteger(*value);
    // A long that does not fit gives 0, neither a wrapped value nor defaultValue: 3000000000 reads
    // as 0.
    return integer >= std::numeric_limits<int>::min() && integer <= std::numeric_limits<int>::max()
               ? static_cast<int>(integer)
               : 0;
}

std::int64_t PlatformPrefs::GetLong(const std::string& key, std::int64_t defaultValue) {
    const std::optional<Value> value = store_.Get(GetKeyWithPrefix(key));
    return value ? ToInteger(*value) : defaultValue;
}

std::string PlatformPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const std::optional<Value> value = store_.Get(GetKeyWithPrefix(key));
    if (!value) {
        return defaultValue;
    }
    if (const auto* text = std::get_if<std::string>(&*value)) {
        return *text;
    }
    if (const auto* real = std::get_if<float>(&*value)) {
        return PrefsText::FormatFloat(*real);
    }
    // Bools are integer entries, so true reads here as "1", not "True".
    return PrefsText::FormatInt(std::get<std::int64_t>(*value));
}

bool PlatformPrefs::GetBool(const std::string& key, bool defaultValue) {
    const std::optional<Value> value = store_.Get(GetKeyWithPrefix(key));
    if (!value) {
        return defaultValue;
    }
    // An entry of another type is false even when defaultValue is true: a float 1 or the text
    // "True" does not count.
    const auto* integer = std::get_if<std::int64_t>(&*value);
    return integer != nullptr && *integer == 1;
}

bool PlatformPrefs::HasKey(const std::string& key) {
    return store_.HasKey(GetKeyWithPrefix(key));
}

bool PlatformPrefs::SetFloat(const std::string& key, float value) {
    return Saved(store_.SetFloat(GetKeyWithPrefix(key), value));
}

bool PlatformPrefs::SetInt(const std::string& key, int value) {
    return Saved(store_.SetInteger(GetKeyWithPrefix(key), value));
}

bool PlatformPrefs::SetLong(const std::string& key, std::int64_t value) {
    return Saved(store_.SetInteger(GetKeyWithPrefix(key), value));
}

bool PlatformPrefs::SetString(const std::string& key, const std::string& value) {
    return Saved(store_.SetString(GetKeyWithPrefix(key), value));
}

bool PlatformPrefs::SetBool(const std::string& key, bool value) {
    return Saved(store_.SetInteger(GetKeyWithPrefix(key), value ? 1 : 0));
}

std::vector<std::optional<std::string>> PlatformPrefs::GetKeys() {
    // One empty optional, not an empty vector: callers must test the element before using it.
    return {std::nullopt};
}

} // namespace doorsworth
