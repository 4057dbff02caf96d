/*
 * Turns each dispatch of the game event hub into a line of text. The constructor goes through the
 * hub's event table and hooks up each slot; a dispatch then runs Record, which formats the
 * arguments with the Text overloads and appends to the list that Count searches.
 */
#include "support/EventRecorder.h"

#include <algorithm>

namespace doorsworth::testing {

namespace {
std::string Text(Door door) {
    return DoorName(door);
}
std::string Text(GameType type) {
    return GameTypeName(type);
}
std::string Text(int value) {
    return std::to_string(value);
}
std::string Text(const std::string& value) {
    return "\"" + value + "\"";
}
} // namespace

template <typename... Args>
void EventRecorder::Hook::Record(Args... args) {
    // Braces evaluate the pack from left to right; with no arguments the vector is empty and the
    // line ends in "()".
    std::vector<std::string> parts{Text(args)...};
    std::string line = std::string(name) + "(";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        line += (i == 0 ? "" : ", ") + parts[i];
    }
    events->push_back(line + ")");
}

template <typename... Args>
void EventRecorder::Listen(EventSlot<Args...>& slot, const char* name) {
    Hook& hook = hooks_.emplace_back(Hook{&events_, name});
    connections_.Add(slot.Subscribe(&hook, &Hook::Record<Args...>));
}

EventRecorder::EventRecorder() {
    auto& hub = GameEventManager::Instance();
// For Left this gives Listen(hub.OnLeft, "OnLeft").
#define DOORSWORTH_RECORD_EVENT(Name, Parameters, Arguments) Listen(hub.On##Name, "On" #Name);
    DOORSWORTH_GAME_EVENTS(DOORSWORTH_RECORD_EVENT)
#undef DOORSWORTH_RECORD_EVENT
}

std::size_t EventRecorder::Count(const std::string& name) const {
    return static_cast<std::size_t>(
        std::count_if(events_.begin(), events_.end(), [&](const std::string& line) {
            // The bracket is compared too, so "OnLeft" does not match a longer name that starts
            // with it.
            return line.compare(0, name.size() + 1, name + "(") == 0;
        }));
}

} // namespace doorsworth::testing
