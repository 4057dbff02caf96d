#include "engine/analytics/AnalyticsService.h"

#include "engine/analytics/FileAnalyticsService.h"

namespace engine {

namespace {

std::unique_ptr<AnalyticsService>& Slot() {
    static std::unique_ptr<AnalyticsService> service;
    return service;
}

} // namespace

AnalyticsService& AnalyticsService::Instance() {
    auto& service = Slot();
    if (!service) {
        service = std::make_unique<FileAnalyticsService>();
    }
    return *service;
}

void AnalyticsService::SetInstance(std::unique_ptr<AnalyticsService> service) {
    Slot() = std::move(service);
}

} // namespace engine
