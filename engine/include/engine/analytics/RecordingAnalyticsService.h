/*
 * Counts session starts and stores events in the order sent, without writing any file; both totals
 * grow until the caller resets the public fields.
 */
#pragma once

#include "engine/analytics/AnalyticsService.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Keeps every event in memory so that tests can read what was sent.
class RecordingAnalyticsService : public AnalyticsService {
public:
    struct Event {
        std::string name;
        AnalyticsParameters parameters;
    };

    void StartSession() override { ++sessions; }
    void SendEvent(std::string_view name, const AnalyticsParameters& parameters) override {
        // Copies the name, since the view may not outlive the call.
        events.push_back({std::string(name), parameters});
    }

    // Repeated events give repeated names.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Event& event : events) {
            names.push_back(event.name);
        }
        return names;
    }

    std::vector<Event> events;
    int sessions = 0;
};

} // namespace engine
