/*
 * Loads a localisation file into an editable table and writes it back. The constructor derives the
 * language suffix from the name and reads the file at once; edits then change Data in memory until
 * SaveFile writes it. ParseData and Serialise are the two directions between bytes and entries. A
 * line break is written as "<br>" and stays in that form when read again here, whereas the game's
 * reader turns it into a newline.
 */
#include "loc/LocFile.h"

#include <engine/platform/Log.h>

#include <cctype>
#include <fstream>
#include <sstream>

namespace doorsworth {
namespace {

std::string TrimSpaces(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// CRLF counts as one break, so "a CR LF b" becomes "a<br>b" and not two breaks.
void WriteClean(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\t') {
            out.push_back(' ');
        } else if (c == '\r' || c == '\n') {
            out += "<br>";
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            out.push_back(c);
        }
    }
}

} // namespace

// LanguageSuffix is declared before filePath and so is initialised first, while the parameter
// still holds the path. Reversing the declarations would read it after the move. The body uses the
// member for the same reason.
LocFile::LocFile(std::filesystem::path path)
    : LanguageSuffix(GetAssetSuffix(path.string())), filePath(std::move(path)) {
    ReadFile(filePath);
}

std::string LocFile::GetAssetSuffix(const std::string& path) {
    // Only the file name counts: a folder named "my_project" must not give "PR".
    const auto nameStart = path.find_last_of("/\\");
    const auto underscore = path.rfind('_');
    // In "my_project/Loc.txt" the last "_" stands before the last slash, so the result is empty.
    // Without any slash nameStart is npos, larger than every position, hence the separate test.
    if (underscore == std::string::npos ||
        (nameStart != std::string::npos && underscore < nameStart)) {
        return {};
    }
    std::string suffix = path.substr(underscore + 1, 2);
    for (char& c : suffix) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return suffix;
}

void LocFile::ReadFile(const std::filesystem::path& path) {
    Data.Clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Warning("LocFile: cannot read " + path.string());
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    Data = ParseData(text.str());
}

bool LocFile::SaveFile() const {
    std::ofstream out(filePath, std::ios::binary | std::ios::trunc);
    if (!out) {
        engine::Log::Error("LocFile: cannot write " + filePath.string());
        return false;
    }
    const std::string bytes = Serialise(Data);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Buffered bytes may reach the disk only on closing, so the stream is tested again afterwards
    // to catch a late failure.
    out.close();
    if (!out) {
        engine::Log::Error("LocFile: writing " + filePath.string() + " failed");
        return false;
    }
    return true;
}

// Builds a second table because trimming can make tags collide: "a" followed by "a " keeps the
// text of "a".
void LocFile::Trim() {
    LocTable trimmed;
    for (const auto& [tag, text] : Data.Entries()) {
        std::string cleanTag = TrimSpaces(tag);
        if (!trimmed.Add(cleanTag, TrimSpaces(text))) {
            engine::Log::Warning("LocFile: \"" + tag + "\" trims to the tag \"" + cleanTag +
                                 "\" already in " + filePath.string() + "; dropped");
        }
    }
    Data = std::move(trimmed);
}

LocTable LocFile::ParseData(std::string_view text) {
    LocTable data;
    // Dropped so that the first tag reads as typed and the file is saved without it.
    while (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    std::size_t at = 0;
    while (at < text.size()) {
        const auto end = text.find_first_of("\r\n", at);
        const std::string_view line =
            text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        if (end == std::string_view::npos) {
            at = text.size();
        } else {
            at = end + 1;
            // Without this step the LF of a CRLF would read as a blank line and add an entry with
            // an empty tag.
            if (text[end] == '\r' && at < text.size() && text[at] == '\n') {
                ++at;
            }
        }

        const auto tab = line.find('\t');
        if (tab == std::string_view::npos) {
            data.Add(std::string(line), {});
        } else if (line.find('\t', tab + 1) == std::string_view::npos) {
            data.Add(std::string(line.substr(0, tab)), std::string(line.substr(tab + 1)));
        } else {
            data.Add({}, {});
        }
    }
    return data;
}

// An entry without text still gets its tab, so "# note" is saved as "# note" plus a tab. It still
// starts with "#", so the game's reader skips it.
std::string LocFile::Serialise(const LocTable& data) {
    std::string out;
    for (const auto& [tag, text] : data.Entries()) {
        WriteClean(out, tag);
        out.push_back('\t');
        WriteClean(out, text);
        out.push_back('\n');
    }
    return out;
}

} // namespace doorsworth
