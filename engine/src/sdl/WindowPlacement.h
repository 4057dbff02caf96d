#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine::sdl {

// Where the window opens and what it remembers between runs, kept apart from SDL so that it
// can be tested: the size and place of the window when it is not fullscreen, and whether it was
// fullscreen. Remembered in a small text file in the data folder, "window.txt", one line
// "x y width height fullscreen(0|1)".
struct WindowRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

struct WindowPlacement {
    WindowRect rect;
    bool fullscreen = false;
};

inline constexpr const char* WINDOW_STATE_FILE = "window.txt";
// Smaller than this the menus cannot be read; larger is a damaged file.
inline constexpr int MIN_WINDOW_WIDTH = 320;
inline constexpr int MIN_WINDOW_HEIGHT = 180;
inline constexpr int MAX_WINDOW_SIDE = 16384;

// About 80 % of the display's usable area, at 16:9, centred in it.
WindowRect DefaultWindowRect(const WindowRect& usable);

// The remembered placement when it is sane and still shows a good part of the window on one of
// `displays` (their usable areas); otherwise none, and the window opens at the default.
std::optional<WindowPlacement> CheckedPlacement(const WindowPlacement& stored,
                                                const std::vector<WindowRect>& displays);

// None (logged) for a missing or damaged file.
std::optional<WindowPlacement> LoadWindowPlacement(const std::filesystem::path& file);
bool SaveWindowPlacement(const std::filesystem::path& file, const WindowPlacement& placement);

} // namespace engine::sdl
