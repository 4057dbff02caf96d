#pragma once

#include <functional>

namespace doorsworth {

// The game's own achievements screen, for platforms whose social service has none to show
// (the desktop). The scene that holds the screen sets the opener while it lives; the menus'
// "show achievements" buttons call Open, whatever scene they are in.
namespace AchievementsScreen {

using Opener = std::function<void()>;

// Replaces the opener; `owner` (whoever set it) is what ClearOpener compares.
void SetOpener(Opener opener, const void* owner);
// Removes the opener if `owner` set it.
void ClearOpener(const void* owner);
// Opens the screen; false (with a log line) when no scene has set an opener.
bool Open();

} // namespace AchievementsScreen
} // namespace doorsworth
