/*
 * Keeps typed values by key in a sorted map and mirrors them to a text file with one line for each
 * entry. The constructor parses the file; a change goes to the map first and then through Persist,
 * which serializes all entries and replaces the file through AtomicFile. Serialize and Parse must
 * agree on the line format and its escapes. Read and write errors are caught and logged here, and
 * setters report a failed write by returning false.
 */
#include "engine/storage/KeyValueStore.h"

#include "engine/platform/Log.h"
#include "engine/storage/AtomicFile.h"

#include <charconv>
#include <exception>

namespace engine {

namespace {
// Starts with '#', so Parse skips it as it does any other such line; the version in it is not
// checked.
constexpr std::string_view HEADER = "#doorsworth key-value store 1\n";

// Tabs separate the fields and line breaks end the entry, so both are escaped, and the backslash
// too, so that Unescape can tell a real one from an escape.
void AppendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
}

// Reverses AppendEscaped. An unknown escape or a lone backslash at the end gives nullopt, which
// makes Parse count the line as damaged.
std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) {
            return std::nullopt;
        }
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text and fit the type: "42x", an empty text and an overflow
    // are all refused.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<KeyValueStore::Value> ParseValue(char type, std::string_view text) {
    switch (type) {
    case 'i':
        return ParseNumber<std::int64_t>(text);
    case 'f':
        return ParseNumber<float>(text);
    case 's':
        if (auto value = Unescape(text)) {
            return KeyValueStore::Value(std::move(*value));
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}
} // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file, FileSystem& files)
    : file_(std::move(file)), files_(&files) {
    try {
        // A missing file gives no text and leaves the store empty, without an error.
        if (auto text = files_->ReadFile(file_)) {
            entries_ = Parse(*text);
        }
    } catch (const std::exception& error) {
        Log::Error(std::string("Cannot read the key-value store: ") + error.what());
    }
}

bool KeyValueStore::HasKey(const std::string& key) const {
    return entries_.count(key) != 0;
}

std::optional<KeyValueStore::Value> KeyValueStore::Get(const std::string& key) const {
    auto entry = entries_.find(key);
    if (entry == entries_.end()) {
        return std::nullopt;
    }
    return entry->second;
}

bool KeyValueStore::SetInteger(const std::string& key, std::int64_t value) {
    return Set(key, Value(value));
}
bool KeyValueStore::SetFloat(const std::string& key, float value) {
    return Set(key, Value(value));
}
bool KeyValueStore::SetString(const std::string& key, std::string value) {
    return Set(key, Value(std::move(value)));
}

bool KeyValueStore::Set(const std::string& key, Value value) {
    // The map is changed before the write and stays changed if that fails, so false means the
    // value is held in memory only.
    entries_[key] = std::move(value);
    return Persist();
}

bool KeyValueStore::DeleteKey(const std::string& key) {
    // A key that is absent changes nothing, so there is nothing to write and the call succeeds.
    if (entries_.erase(key) == 0) {
        return true;
    }
    return Persist();
}

bool KeyValueStore::DeleteAll() {
    entries_.clear();
    return Persist();
}

bool KeyValueStore::Persist() {
    try {
        files_->CreateDirectories(file_.parent_path());
        AtomicFile::Write(*files_, file_, Serialize(entries_));
        return true;
    } catch (const std::exception& error) {
        Log::Error(std::string("Cannot write the key-value store: ") + error.what());
        return false;
    }
}

// A line is the type letter, a tab, the escaped key, a tab and the value: the integer 42 under
// "lives" becomes "i", "lives", "42". The map's order makes equal entries give equal text.
std::string KeyValueStore::Serialize(const std::map<std::string, Value>& entries) {
    std::string text(HEADER);
    for (const auto& [key, value] : entries) {
        // Room enough for the longest int64 (20 characters) and the shortest exact form of a
        // float, so the results of to_chars are not checked for errors.
        char buffer[64];
        std::string_view valueText;
        char type = 's';
        if (const auto* integer = std::get_if<std::int64_t>(&value)) {
            type = 'i';
            auto end = std::to_chars(buffer, buffer + sizeof buffer, *integer).ptr;
            valueText = std::string_view(buffer, static_cast<std::size_t>(end - buffer));
        } else if (const auto* real = std::get_if<float>(&value)) {
            type = 'f';
            // With no precision given, to_chars writes the shortest text that reads back as the
            // same float, whatever the locale.
            auto end = std::to_chars(buffer, buffer + sizeof buffer, *real).ptr;
            valueText = std::string_view(buffer, static_cast<std::size_t>(end - buffer));
        }
        text += type;
        text += '\t';
        AppendEscaped(text, key);
        text += '\t';
        if (type == 's') {
            AppendEscaped(text, std::get<std::string>(value));
        } else {
            text += valueText;
        }
        text += '\n';
    }
    return text;
}

std::map<std::string, KeyValueStore::Value> KeyValueStore::Parse(std::string_view text) {
    std::map<std::string, Value> entries;
    std::size_t damaged = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a line break is still parsed, and leaves the text empty so that the
        // loop ends.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        // The search starts behind the type letter and its tab. With "lives" as key the next tab
        // is at 7, so the key is the 5 characters from 2 and the value starts at 8. A start past
        // the end of a short line just finds nothing.
        const std::size_t keyEnd = line.find('\t', 2);
        std::optional<std::string> key;
        std::optional<Value> value;
        if (line.size() >= 2 && line[1] == '\t' && keyEnd != std::string_view::npos) {
            key = Unescape(line.substr(2, keyEnd - 2));
            value = ParseValue(line[0], line.substr(keyEnd + 1));
        }
        if (!key || !value) {
            ++damaged;
            continue;
        }
        // If a key comes twice, the later line wins.
        entries[std::move(*key)] = std::move(*value);
    }
    if (damaged != 0) {
        Log::Warning("The key-value store has " + std::to_string(damaged) +
                     " damaged lines; they are skipped");
    }
    return entries;
}

} // namespace engine
