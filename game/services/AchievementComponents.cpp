/*
 * Makes the achievement bridge available to the engine's registry under its name, once the
 * function below has been called.
 */
#include "services/AchievementComponents.h"

#include "services/AchievementsUnlockBridge.h"

#include "engine/data/ComponentRegistry.h"

namespace doorsworth {

void RegisterAchievementComponents() {
    engine::ComponentRegistry::Register<AchievementsUnlockBridge>("AchievementsUnlockBridge");
}

} // namespace doorsworth
