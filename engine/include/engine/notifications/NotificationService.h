#pragma once

#include <ctime>
#include <memory>
#include <string>

namespace engine {

// Local notifications of the device: a text shown at a local date and time even while the game
// is not running, and the removal of every notification this game scheduled. Main thread only.
class NotificationService {
public:
    // The service of this run, made on first use: a LocalNotificationService, since a desktop
    // build has no device notifications. Kept until the process ends or replaced.
    static NotificationService& Instance();
    // Replaces the service (tests install a RecordingNotificationService). nullptr makes the
    // next Instance() call make the default one again.
    static void SetInstance(std::unique_ptr<NotificationService> service);

    virtual ~NotificationService() = default;
    NotificationService(const NotificationService&) = delete;
    NotificationService& operator=(const NotificationService&) = delete;

    // `fireDate` is a local calendar time, as std::localtime gives it.
    virtual void Schedule(const std::string& message, const std::tm& fireDate) = 0;
    virtual void ClearAll() = 0;

    // "2026-12-27 14:05", the form the services record and log.
    static std::string FormatDate(const std::tm& date);

protected:
    NotificationService() = default;
};

} // namespace engine
