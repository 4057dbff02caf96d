#pragma once

#include "loc/LocTable.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace doorsworth {

// One localisation file as the editor sees it: every line kept as an entry, comments and
// odd lines included, so that saving does not lose what the game's reader would skip.
class LocFile {
public:
    explicit LocFile(std::filesystem::path path);

    // The two characters after the last "_" of the file name, upper case: ".../Loc_en.txt"
    // gives "EN". Fewer characters when the name has fewer; empty without "_".
    static std::string GetAssetSuffix(const std::string& path);

    // Replaces Data with the file's lines; a missing or unreadable file leaves Data empty.
    void ReadFile(const std::filesystem::path& path);
    // Writes Data back to the path it came from; false (and a log line) when that fails.
    bool SaveFile() const;

    std::vector<std::string> GetTagsList() const { return Data.Tags(); }
    void ReplaceFileLines(LocTable newLines) { Data = std::move(newLines); }
    void Remove(const std::string& tag) { Data.Remove(tag); }
    void ToggleVisibility() { IsVisible = !IsVisible; }
    // Strips U+0020 from both ends of every tag and text. When two tags become equal the first
    // keeps its place and the later one is dropped with a log line.
    void Trim();

    const std::filesystem::path& FilePath() const { return filePath; }

    // The editor's reader: lines end at LF, CR or CRLF; no tab gives a tag with an empty text,
    // one tab a tag and its text, more tabs the empty tag; the first of equal tags wins. A
    // leading byte-order mark is dropped.
    static LocTable ParseData(std::string_view text);
    // The file's bytes for Data: tag TAB text LF per entry. A tab or line break inside a tag or
    // text would split the entry, so line breaks are written as "<br>" and tabs as spaces.
    static std::string Serialise(const LocTable& data);

    std::string LanguageSuffix;
    LocTable Data;
    bool IsVisible = true;

private:
    std::filesystem::path filePath;
};

} // namespace doorsworth
