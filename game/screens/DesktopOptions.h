#pragma once

#include <string>

namespace doorsworth {

// The desktop's window options, kept in the save: fullscreen, vsync and whether losing the
// window's focus pauses a room or a boss fight. Install, at start-up, applies the stored
// fullscreen and vsync to the window, keeps "fullscreen" in step when the player's keys change
// it, opens the pause panel of "Game" or "Boss" when the window loses the focus, and keeps the
// pending analytics moves when the player closes the window.
//
// Without a window (tests, tools) the settings are still stored and read.
namespace DesktopOptions {

inline constexpr const char* KEY_FULLSCREEN = "fullscreen";
inline constexpr const char* KEY_VSYNC = "vsync";
inline constexpr const char* KEY_PAUSE_ON_FOCUS_LOSS = "pauseOnFocusLoss";
inline constexpr const char* KEY_REDUCE_FLASHING = "reduceFlashing";
// The language the player chose over the device's, by its name ("German"); read at start-up.
inline constexpr const char* KEY_FORCE_LANGUAGE = "forceLanguage";

void Install();

bool Fullscreen();
// Stores the choice and applies it; false when the window refused it.
bool SetFullscreen(bool fullscreen);
bool Vsync();
bool SetVsync(bool vsync);
bool PauseOnFocusLoss();
void SetPauseOnFocusLoss(bool pause);

// The window lost (false) or gained the focus.
void OnFocusChanged(bool focused);

} // namespace DesktopOptions
} // namespace doorsworth
