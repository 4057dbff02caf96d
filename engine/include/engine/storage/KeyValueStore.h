#pragma once

#include "engine/storage/FileSystem.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// A small persistent store of typed entries (integer, float, string) under string keys, the
// platform preference store of the targets that have one. It is kept in one file, rewritten
// atomically on every change, with one escaped line per entry.
//
// A file that cannot be read or has damaged lines is logged; the entries that could be read
// stay. A change that cannot be written stays in memory and the operation returns false.
class KeyValueStore {
public:
    using Value = std::variant<std::int64_t, float, std::string>;

    // `files` is not owned and must outlive the store.
    KeyValueStore(std::filesystem::path file, FileSystem& files);

    bool HasKey(const std::string& key) const;
    // std::nullopt when the key is absent.
    std::optional<Value> Get(const std::string& key) const;
    bool SetInteger(const std::string& key, std::int64_t value);
    bool SetFloat(const std::string& key, float value);
    bool SetString(const std::string& key, std::string value);
    // Each returns false when the change could not be written; deleting an absent key writes
    // nothing and returns true.
    bool DeleteKey(const std::string& key);
    bool DeleteAll();

    const std::filesystem::path& File() const { return file_; }

    // The file's text for these entries, and the entries of a text (tests, fuzzing).
    static std::string Serialize(const std::map<std::string, Value>& entries);
    static std::map<std::string, Value> Parse(std::string_view text);

private:
    bool Set(const std::string& key, Value value);
    bool Persist();

    std::filesystem::path file_;
    FileSystem* files_;
    std::map<std::string, Value> entries_;
};

} // namespace engine
