#pragma once

#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"

namespace doorsworth {

// Lets a scene's animation or button events unlock the hidden achievement. Only the phone
// builds have it; elsewhere the operation does nothing.
class AchievementsUnlockBridge : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<AchievementsUnlockBridge> type);

    void UnlockAchievementLostAndFound();
};

} // namespace doorsworth
