#pragma once

#include "engine/core/Component.h"

namespace doorsworth {

// Lets a scene's animation or button events unlock the hidden achievement. Only the phone
// builds have it; elsewhere the operation does nothing.
class AchievementsUnlockBridge : public engine::Component {
public:
    void UnlockAchievementLostAndFound();
};

} // namespace doorsworth
