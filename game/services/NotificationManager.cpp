/*
 * Passes reminders to the engine's notification service, with the platform test made in the two
 * methods that reach it, so callers need no test of their own. RescheduleReminders builds on both,
 * and AddDays works out the dates.
 */
#include "services/NotificationManager.h"

#include "core/GameServices.h"
#include "loc/Loc.h"

#include "engine/notifications/NotificationService.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"

namespace doorsworth {

namespace {

// Apple TV has no local notifications to show.
bool PlatformShowsNotifications() {
    return engine::Platform::Current() != engine::PlatformId::TvOS;
}

} // namespace

NotificationManager& NotificationManager::Instance() {
    struct Held {
        NotificationManager instance;
    };
    return GameServices::Current().State().Get<Held>().instance;
}

void NotificationManager::ScheduleLocalNotification(const std::string& message,
                                                    const std::tm& fireDate) {
    if (PlatformShowsNotifications()) {
        engine::NotificationService::Instance().Schedule(message, fireDate);
    }
}

void NotificationManager::ClearNotifications() {
    if (PlatformShowsNotifications()) {
        engine::NotificationService::Instance().ClearAll();
    }
}

void NotificationManager::RescheduleReminders() {
    // Clearing has to come first; afterwards it would remove the new reminders too.
    ClearNotifications();
    // Read once, so that all three reminders count from the same moment.
    const std::tm now = engine::Time::LocalNow();
    const Loc& loc = Loc::Instance();
    ScheduleLocalNotification(loc.Get(NOT_PLAYED_FOR_3_DAYS), AddDays(now, 3));
    ScheduleLocalNotification(loc.Get(NOT_PLAYED_FOR_7_DAYS), AddDays(now, 7));
    ScheduleLocalNotification(loc.Get(NOT_PLAYED_FOR_30_DAYS), AddDays(now, 30));
}

std::tm NotificationManager::AddDays(std::tm now, int days) {
    now.tm_mday += days;
    now.tm_isdst = -1; // a daylight-saving change in between keeps the clock time
    // Called for its side effect of normalising the fields: 30 January plus 3 days is day 33,
    // which becomes 2 February, with the weekday and day of the year brought into line.
    std::mktime(&now);
    return now;
}

} // namespace doorsworth
