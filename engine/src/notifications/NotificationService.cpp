/*
 * Keeps one notification service per engine context and formats dates for its implementations.
 * Without a service set, the first Instance call creates a LocalNotificationService.
 */
#include "engine/notifications/NotificationService.h"

#include "engine/context/EngineContext.h"
#include "engine/notifications/LocalNotificationService.h"

#include <cstdio>

namespace engine {

namespace {

// The service of the current engine context.
struct ServiceSlot {
    std::unique_ptr<NotificationService> service;
};
std::unique_ptr<NotificationService>& Slot() {
    return EngineContext::Current().State().Get<ServiceSlot>().service;
}

} // namespace

NotificationService& NotificationService::Instance() {
    auto& service = Slot();
    if (!service) {
        service = std::make_unique<LocalNotificationService>();
    }
    return *service;
}

// Destroys the previous service, so references from Instance end here. Null brings the default
// back on the next Instance call.
void NotificationService::SetInstance(std::unique_ptr<NotificationService> service) {
    Slot() = std::move(service);
}

// tm counts years from 1900 and months from 0: tm_year 124 with tm_mon 0 prints as 2024-01.
std::string NotificationService::FormatDate(const std::tm& date) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", date.tm_year + 1900,
                  date.tm_mon + 1, date.tm_mday, date.tm_hour, date.tm_min);
    return text;
}

} // namespace engine
