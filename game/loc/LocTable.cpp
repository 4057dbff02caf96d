/*
 * Keeps tag and text pairs in a vector for their order, with a hash index from each tag to its
 * position in that vector. Every change must update both together, since lookups go through the
 * index and then straight into the vector.
 */
#include "loc/LocTable.h"

namespace doorsworth {

bool LocTable::Add(std::string tag, std::string text) {
    if (index.contains(tag)) {
        return false;
    }
    index.emplace(tag, entries.size());
    entries.emplace_back(std::move(tag), std::move(text));
    return true;
}

void LocTable::Set(const std::string& tag, std::string text) {
    if (const auto found = index.find(tag); found != index.end()) {
        entries[found->second].second = std::move(text);
        return;
    }
    Add(tag, std::move(text));
}

bool LocTable::Remove(const std::string& tag) {
    const auto found = index.find(tag);
    if (found == index.end()) {
        return false;
    }
    const std::size_t position = found->second;
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(position));
    index.erase(found);
    // Closes the gap left in the positions. With A, B, C at 0, 1, 2, removing A moves B to 0 and C
    // to 1; without this, B's lookup would return C's text.
    for (auto& [key, at] : index) {
        if (at > position) {
            --at;
        }
    }
    return true;
}

void LocTable::Clear() {
    entries.clear();
    index.clear();
}

bool LocTable::Contains(std::string_view tag) const {
    return index.find(tag) != index.end();
}

const std::string* LocTable::Find(std::string_view tag) const {
    const auto found = index.find(tag);
    return found == index.end() ? nullptr : &entries[found->second].second;
}

std::vector<std::string> LocTable::Tags() const {
    std::vector<std::string> tags;
    tags.reserve(entries.size());
    for (const auto& [tag, text] : entries) {
        tags.push_back(tag);
    }
    return tags;
}

} // namespace doorsworth
