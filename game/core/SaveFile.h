#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace doorsworth {

// The text of "prefs.sav".
class SaveFile {
public:
    static constexpr std::string_view HEADER_LINE = "#This file is managed by RirerOdevoz and the "
                                                    "Game. Watch out if you modify manually the "
                                                    "content.";

    // The header line, then "key=value" per entry in the given order; every line ends in "\n".
    static std::string Build(const std::vector<std::pair<std::string, std::string>>& entries);
    // The "key=value" lines of a save text in file order. Lines end at "\n", "\r" or "\r\n";
    // lines starting with "#" and lines without "=" are skipped; a value ends at its first
    // "=". Keys may repeat (the later one wins when applied). Invalid UTF-8 reads as U+FFFD.
    static std::vector<std::pair<std::string, std::string>> Parse(std::string_view text);
};

} // namespace doorsworth
