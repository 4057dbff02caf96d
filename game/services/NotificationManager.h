#pragma once

#include <ctime>
#include <string>

namespace doorsworth {

// The reminders that bring the player back: each launch after the first clears the game's
// scheduled notifications and schedules three, at 3, 7 and 30 days from now, so they always
// count from the latest launch. The notifications go to engine::NotificationService::Instance()
// (on desktop a schedule recorded in the data folder); Apple TV shows none. Main thread only.
class NotificationManager {
public:
    static constexpr const char* NOT_PLAYED_FOR_3_DAYS = "NotPlayedFor3Days";
    static constexpr const char* NOT_PLAYED_FOR_7_DAYS = "NotPlayedFor7Days";
    static constexpr const char* NOT_PLAYED_FOR_30_DAYS = "NotPlayedFor30Days";

    static NotificationManager& Instance();

    // Asks the device to show `message` at the local date and time `fireDate`.
    void ScheduleLocalNotification(const std::string& message, const std::tm& fireDate);
    // Removes the notifications the game scheduled.
    void ClearNotifications();
    // The start-up's reminders: clear, then the three localised texts at now + 3, 7, 30 days.
    void RescheduleReminders();

    // `now` moved on by whole days on the calendar, at the same local clock time.
    static std::tm AddDays(std::tm now, int days);

private:
    NotificationManager() = default;
};

} // namespace doorsworth
