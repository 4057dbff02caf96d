/*
 * Gives each engine context its own social service, making a local one on first use if none was
 * set.
 */
#include "engine/social/SocialService.h"

#include "engine/context/EngineContext.h"
#include "engine/social/LocalSocialService.h"

namespace engine {

namespace {
// The service of the current engine context.
struct ServiceSlot {
    std::unique_ptr<SocialService> service;
};
std::unique_ptr<SocialService>& Slot() {
    return EngineContext::Current().State().Get<ServiceSlot>().service;
}
} // namespace

SocialService& SocialService::Instance() {
    auto& service = Slot();
    if (!service) {
        service = std::make_unique<LocalSocialService>();
    }
    return *service;
}

// The former service is destroyed, so references to it end here; after null, Instance makes a
// local one again.
void SocialService::SetInstance(std::unique_ptr<SocialService> service) {
    Slot() = std::move(service);
}

} // namespace engine
