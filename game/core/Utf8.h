#pragma once

#include <string>
#include <string_view>

namespace doorsworth {

class Utf8 {
public:
    // The text of `bytes` decoded as UTF-8 and encoded again: valid text comes back unchanged,
    // each maximal invalid subsequence becomes one U+FFFD.
    static std::string Sanitize(std::string_view bytes);
    static bool IsValid(std::string_view bytes);
    // Upper case by the simple one-to-one mappings of the Latin, Greek and Cyrillic letters
    // ("réseau" gives "RÉSEAU"); other characters and invalid bytes stay as they are. Letters
    // whose capital is longer (ß) keep their form.
    static std::string ToUpper(std::string_view text);
};

} // namespace doorsworth
