#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"

#include <string>

namespace doorsworth {

// What both results screens of the room scene share: the panel they show is their child
// "ResultsMenuPanel" (backing out of it leads to the main menu), shown over an image that
// catches the pointer above the stopped game.
namespace results {

inline constexpr const char* PANEL_NAME = "ResultsMenuPanel";

// Enables the blocking image and activates the panel below `owner`, which registers it as the
// current menu.
void Show(engine::GameObject& owner, const engine::Weak<engine::Image>& inputBlockingImage);

// "3 minutes", "1 minute": the number with the localised unit.
std::string MinutesUnit(int minutes);

// A duration in seconds as "m:ss", the minutes of the hour only (whole hours are not shown) and
// the seconds cut, never rounded up: 59.6 s is 0:59, 125.4 s and 3725 s are 2:05.
std::string MinutesSeconds(double seconds);

} // namespace results
} // namespace doorsworth
