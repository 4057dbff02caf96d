#pragma once

#include "engine/notifications/NotificationService.h"

#include <string>
#include <vector>

namespace engine {

// Keeps the schedule in memory so that tests can read it; `clears` counts ClearAll calls.
class RecordingNotificationService : public NotificationService {
public:
    struct Scheduled {
        std::string message;
        std::tm fireDate;
    };

    void Schedule(const std::string& message, const std::tm& fireDate) override {
        scheduled.push_back({message, fireDate});
    }
    void ClearAll() override {
        scheduled.clear();
        ++clears;
    }

    std::vector<Scheduled> scheduled;
    int clears = 0;
};

} // namespace engine
