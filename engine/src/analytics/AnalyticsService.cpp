/*
 * Keeps one analytics service per engine context, in that context's state, and builds a
 * file-backed one on first use if none was set.
 */
#include "engine/analytics/AnalyticsService.h"

#include "engine/analytics/FileAnalyticsService.h"
#include "engine/context/EngineContext.h"

namespace engine {

namespace {

// The service of the current engine context.
struct ServiceSlot {
    std::unique_ptr<AnalyticsService> service;
};
std::unique_ptr<AnalyticsService>& Slot() {
    return EngineContext::Current().State().Get<ServiceSlot>().service;
}

} // namespace

AnalyticsService& AnalyticsService::Instance() {
    auto& service = Slot();
    if (!service) {
        service = std::make_unique<FileAnalyticsService>();
    }
    return *service;
}

// Destroys the service held before; after a null, the next Instance call builds the file-backed
// one.
void AnalyticsService::SetInstance(std::unique_ptr<AnalyticsService> service) {
    Slot() = std::move(service);
}

} // namespace engine
