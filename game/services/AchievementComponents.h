#pragma once

namespace doorsworth {

// Registers AchievementsUnlockBridge and its "UnlockAchievementLostAndFound" operation with
// the engine's ComponentRegistry. Calling it again does nothing new.
void RegisterAchievementComponents();

} // namespace doorsworth
