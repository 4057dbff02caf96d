#pragma once

#include "core/GameEventManager.h"

#include <cstddef>
#include <string>
#include <vector>

namespace doorsworth::testing {

// Subscribes to every event of the hub while it lives and writes down each dispatch as one
// line, "OnCorrectDoorSelected(Left, 3)", "OnLeft()", in the order the hub delivered them.
class EventRecorder {
public:
    EventRecorder();
    ~EventRecorder();
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    const std::vector<std::string>& Events() const { return events_; }
    // How many times the event named `name` ("OnLeft") was dispatched.
    std::size_t Count(const std::string& name) const;
    void Clear() { events_.clear(); }

private:
    template <std::size_t I, typename... Args>
    void Record(Args... args);
    template <std::size_t I, typename... Args>
    void Hook(EventSlot<Args...>& slot, const char* name);
    template <std::size_t I, typename... Args>
    void Unhook(EventSlot<Args...>& slot);

    std::vector<const char*> names_;
    std::vector<std::string> events_;
};

} // namespace doorsworth::testing
