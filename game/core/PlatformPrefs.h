#pragma once

#include "core/Prefs.h"

#include "engine/storage/KeyValueStore.h"

#include <filesystem>

namespace doorsworth {

// The preference store of tvOS: a thin mapping onto the platform key-value store. Ints and
// longs are integer entries, floats float entries, strings string entries, and bools integer
// entries holding 1 or 0 (only exactly 1 reads as true). No file pair, no checksum; Reload does
// nothing and GetKeys cannot list the keys.
class PlatformPrefs final : public Prefs {
public:
    static constexpr const char* STORE_FILE_NAME = "PlatformPrefs.kv";

    // The player's store: Platform::DataFolder() / "PlatformPrefs.kv" on the real disk.
    PlatformPrefs();
    // `files` is not owned and must outlive the store.
    PlatformPrefs(std::filesystem::path file, engine::FileSystem& files);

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
    void Reload() override {}

private:
    std::string GetKeyWithPrefix(const std::string& key) const;
    bool Saved(bool written);

    engine::KeyValueStore store_;
};

} // namespace doorsworth
