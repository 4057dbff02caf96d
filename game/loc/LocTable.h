#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace doorsworth {

// A tag-to-text table that remembers the order in which tags were added, so that a file read
// and written back keeps its lines in place.
class LocTable {
public:
    using Entry = std::pair<std::string, std::string>;

    // Adds the pair unless the tag is already there; returns whether it was added.
    bool Add(std::string tag, std::string text);
    // Adds or replaces, keeping the tag's place when it exists.
    void Set(const std::string& tag, std::string text);
    bool Remove(const std::string& tag);
    void Clear();

    bool Contains(std::string_view tag) const;
    // The text of the tag, or nullptr when absent. Valid until the table next changes.
    const std::string* Find(std::string_view tag) const;

    const std::vector<Entry>& Entries() const { return entries; }
    std::vector<std::string> Tags() const;
    std::size_t Size() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }

    bool operator==(const LocTable& other) const { return entries == other.entries; }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };

    std::vector<Entry> entries;
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index;
};

} // namespace doorsworth
