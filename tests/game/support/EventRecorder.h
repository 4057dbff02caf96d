#pragma once

#include "core/GameEventManager.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace doorsworth::testing {

// Subscribes to every event of the hub while it lives and writes down each dispatch as one
// line, "OnCorrectDoorSelected(Left, 3)", "OnLeft()", in the order the hub delivered them.
// The events come from the hub's table, so a new event is recorded without a change here.
class EventRecorder {
public:
    EventRecorder();
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    const std::vector<std::string>& Events() const { return events_; }
    // How many times the event named `name` ("OnLeft") was dispatched.
    std::size_t Count(const std::string& name) const;
    void Clear() { events_.clear(); }

private:
    // The receiver of one event: knows the event's name and where to write.
    struct Hook {
        std::vector<std::string>* events;
        const char* name;
        template <typename... Args>
        void Record(Args... args);
    };

    template <typename... Args>
    void Listen(EventSlot<Args...>& slot, const char* name);

    std::vector<std::string> events_;
    // A deque keeps the hooks where the slots point while more are added.
    std::deque<Hook> hooks_;
    // Last, so the entries go before the hooks they call.
    EventConnections connections_;
};

} // namespace doorsworth::testing
