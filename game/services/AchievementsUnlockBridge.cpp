/*
 * Forwards a named operation to the achievements. Describe registers the method under its text
 * name, and running it on an iPhone or Android makes the manager if needed and reports
 * LostAndFound as complete.
 */
#include "services/AchievementsUnlockBridge.h"

#include "services/AchievementsManager.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/platform/Platform.h"

namespace doorsworth {

void AchievementsUnlockBridge::UnlockAchievementLostAndFound() {
    const auto platform = engine::Platform::Current();
    if (platform == engine::PlatformId::IPhone || platform == engine::PlatformId::Android) {
        AchievementsManager::Instance().UnlockAchievement(AchievementId::LostAndFound, 100.0);
    }
}

void AchievementsUnlockBridge::Describe(engine::TypeBuilder<AchievementsUnlockBridge> type) {
    type.Operation("UnlockAchievementLostAndFound",
                   &AchievementsUnlockBridge::UnlockAchievementLostAndFound);
}

} // namespace doorsworth
