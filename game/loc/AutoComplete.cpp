/*
 * Scans the whole list for each request and returns matches in their original spelling, duplicates
 * included.
 */
#include "loc/AutoComplete.h"

#include "loc/LocHelper.h"

namespace doorsworth {

std::vector<std::string> AutoComplete::GetSuggestions(std::string_view input,
                                                      bool caseSensitive) const {
    std::vector<std::string> suggestions;
    // Both sides are lowered for the comparison only: "PL" becomes "pl", is found in "apple" and
    // returns "Apple".
    const std::string needle = caseSensitive ? std::string(input) : LocHelper::ToLower(input);
    for (const std::string& candidate : source) {
        const std::string haystack = caseSensitive ? candidate : LocHelper::ToLower(candidate);
        if (haystack.find(needle) != std::string::npos) {
            suggestions.push_back(candidate);
        }
    }
    return suggestions;
}

} // namespace doorsworth
