#pragma once

#include "engine/notifications/NotificationService.h"

#include <filesystem>
#include <optional>

namespace engine {

// A desktop cannot wake a game that is not running days later, so this keeps the schedule
// where the player (and a test) can read it: every scheduled notification is one line of
// `folder`/"scheduled.txt", local date, tab, text,
//
//     2026-12-27 14:05	Didoz is waiting for you at the mansion door.
//
// and is logged as it is scheduled. ClearAll empties the file. A file that cannot be written is
// logged and the game goes on.
class LocalNotificationService : public NotificationService {
public:
    static constexpr const char* FILE_NAME = "scheduled.txt";

    // The default folder is Platform::DataFolder() / "Notifications", looked up at every write
    // so that it follows a redirected data folder.
    LocalNotificationService() = default;
    explicit LocalNotificationService(std::filesystem::path folder) : folder_(std::move(folder)) {}

    void Schedule(const std::string& message, const std::tm& fireDate) override;
    void ClearAll() override;

    std::filesystem::path File() const;

private:
    void Write(const std::string& contents);

    std::optional<std::filesystem::path> folder_;
};

} // namespace engine
