#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace doorsworth {

// Suggests strings from a fixed list that contain what has been typed so far.
class AutoComplete {
public:
    explicit AutoComplete(std::vector<std::string> source) : source(std::move(source)) {}

    // The strings of the list, in order, that contain `input` (ignoring ASCII case unless
    // `caseSensitive`). An empty input matches everything.
    std::vector<std::string> GetSuggestions(std::string_view input, bool caseSensitive) const;

private:
    std::vector<std::string> source;
};

} // namespace doorsworth
