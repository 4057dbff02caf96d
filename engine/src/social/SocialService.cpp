#include "engine/social/SocialService.h"

#include "engine/social/LocalSocialService.h"

namespace engine {

namespace {
std::unique_ptr<SocialService>& Slot() {
    static std::unique_ptr<SocialService> service;
    return service;
}
} // namespace

SocialService& SocialService::Instance() {
    auto& service = Slot();
    if (!service) {
        service = std::make_unique<LocalSocialService>();
    }
    return *service;
}

void SocialService::SetInstance(std::unique_ptr<SocialService> service) {
    Slot() = std::move(service);
}

} // namespace engine
