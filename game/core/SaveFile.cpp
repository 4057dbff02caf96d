/*
 * Turns a list of key and value pairs into the save text and back. Build writes keys and values as
 * they are, without escaping, so a pair comes back unchanged from Parse only if it is valid UTF-8,
 * holds no "=" or line break, and its key does not start with "#".
 */
#include "core/SaveFile.h"

#include "core/Utf8.h"

namespace doorsworth {

std::string SaveFile::Build(const std::vector<std::pair<std::string, std::string>>& entries) {
    // One byte for the header's line break, then two per entry for "=" and its line break, so the
    // appends below need no second allocation.
    std::size_t size = HEADER_LINE.size() + 1;
    for (const auto& [key, value] : entries) {
        size += key.size() + value.size() + 2;
    }
    std::string text;
    text.reserve(size);
    text.append(HEADER_LINE);
    text += '\n';
    for (const auto& [key, value] : entries) {
        text.append(key);
        text += '=';
        text.append(value);
        text += '\n';
    }
    return text;
}

std::vector<std::pair<std::string, std::string>> SaveFile::Parse(std::string_view bytes) {
    // The views below point into this string, so it must live until the entries have copied their
    // parts.
    const std::string decoded = Utf8::Sanitize(bytes);
    std::string_view text = decoded;
    // A byte-order mark is not part of the first line.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    std::vector<std::pair<std::string, std::string>> entries;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        const std::string_view line = text.substr(0, end);
        if (end == std::string_view::npos) {
            text = {};
        } else {
            const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
            text.remove_prefix(end + (crlf ? 2 : 1));
        }
        if (!line.empty() && line.front() == '#') {
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        const std::string_view value = line.substr(equals + 1);
        // "a=b=c" gives key "a" and value "b"; without a second "=" the find gives npos and substr
        // keeps the whole value.
        entries.emplace_back(line.substr(0, equals), value.substr(0, value.find('=')));
    }
    return entries;
}

} // namespace doorsworth
