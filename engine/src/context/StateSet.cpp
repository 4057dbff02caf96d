/*
 * Holds type-erased objects by key, with byKey_ for lookup and made_ recording creation order for
 * destruction in reverse.
 */
#include "engine/context/StateSet.h"

#include <algorithm>
#include <atomic>

namespace engine {

std::size_t StateSet::NextKey() {
    // Keys are unique across the process and dense, so they can index byKey_.
    static std::atomic<std::size_t> next{0};
    return next++;
}

void StateSet::Replace(std::size_t key, void* object, void (*destroy)(void*)) {
    if (byKey_.size() <= key) {
        byKey_.resize(key + 1, nullptr);
    }
    // Taken out before it is destroyed, so that its destructor sees it gone.
    auto old =
        std::find_if(made_.begin(), made_.end(), [key](const Held& h) { return h.key == key; });
    Held previous{key, nullptr, nullptr};
    if (old != made_.end()) {
        previous = *old;
        made_.erase(old);
    }
    byKey_[key] = object;
    if (object != nullptr) {
        made_.push_back({key, object, destroy});
    }
    if (previous.object != nullptr) {
        // The new object is already in place when the old one's destructor runs.
        previous.destroy(previous.object);
    }
}

void StateSet::Clear() {
    // The list is read again on each pass, so objects created by a destructor are destroyed too.
    while (!made_.empty()) {
        const Held last = made_.back();
        made_.pop_back();
        byKey_[last.key] = nullptr;
        last.destroy(last.object);
    }
}

} // namespace engine
