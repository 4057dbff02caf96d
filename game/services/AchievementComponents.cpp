#include "services/AchievementComponents.h"

#include "services/AchievementsUnlockBridge.h"

#include "engine/data/ComponentRegistry.h"

namespace doorsworth {

void RegisterAchievementComponents() {
    engine::ComponentRegistry::Register<AchievementsUnlockBridge>("AchievementsUnlockBridge")
        .Operation("UnlockAchievementLostAndFound",
                   &AchievementsUnlockBridge::UnlockAchievementLostAndFound);
}

} // namespace doorsworth
