/*
 * Chooses the window's rectangle and keeps it, with the fullscreen flag, in a one-line text file.
 * Loading checks just the form of that line; CheckedPlacement judges its size and position against
 * the displays, so a loaded placement needs both steps before use. DefaultWindowRect supplies a
 * rectangle when either step yields none. The functions share no state, but the saver must write
 * the fields in the order the loader reads them.
 */
#include "sdl/WindowPlacement.h"

#include "engine/platform/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/LocalFileSystem.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <sstream>

namespace engine::sdl {

namespace {
// How much of the window must stay on a display for the remembered place to count.
constexpr int MIN_VISIBLE = 100;
constexpr double SHARE_OF_DISPLAY = 0.8;
} // namespace

WindowRect DefaultWindowRect(const WindowRect& usable) {
    int w = static_cast<int>(usable.w * SHARE_OF_DISPLAY);
    int h = static_cast<int>(usable.h * SHARE_OF_DISPLAY);
    // The largest 16:9 that fits.
    if (w * 9 > h * 16) {
        // Too wide for its height, so the width gives way: a usable 1920 x 1040 gives 1536 x 832,
        // then 1479 x 832, placed 220 across and 104 down.
        w = h * 16 / 9;
    } else {
        h = w * 9 / 16;
    }
    // Both minimums take effect together, since 320 x 180 is itself 16:9. On a smaller area the
    // window overhangs evenly and the offset goes negative.
    w = std::max(w, MIN_WINDOW_WIDTH);
    h = std::max(h, MIN_WINDOW_HEIGHT);
    return {usable.x + (usable.w - w) / 2, usable.y + (usable.h - h) / 2, w, h};
}

std::optional<WindowPlacement> CheckedPlacement(const WindowPlacement& stored,
                                                const std::vector<WindowRect>& displays) {
    const WindowRect& r = stored.rect;
    if (r.w < MIN_WINDOW_WIDTH || r.h < MIN_WINDOW_HEIGHT || r.w > MAX_WINDOW_SIDE ||
        r.h > MAX_WINDOW_SIDE) {
        return std::nullopt;
    }
    for (const WindowRect& d : displays) {
        // Negative when the two do not meet. Each display is judged alone: a window at x = 1850 on
        // a display ending at 1920 overlaps by 70, too little.
        const int overlapW = std::min(r.x + r.w, d.x + d.w) - std::max(r.x, d.x);
        const int overlapH = std::min(r.y + r.h, d.y + d.h) - std::max(r.y, d.y);
        if (overlapW >= MIN_VISIBLE && overlapH >= MIN_VISIBLE) {
            return stored;
        }
    }
    return std::nullopt;
}

std::optional<WindowPlacement> LoadWindowPlacement(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        return std::nullopt;
    }
    std::string line;
    std::getline(in, line);
    std::istringstream fields(line);
    WindowPlacement placement;
    int fullscreen = -1;
    std::string rest;
    // Exactly five fields, the last 0 or 1; an empty first line fails here too, and later lines
    // are not read.
    if (!(fields >> placement.rect.x >> placement.rect.y >> placement.rect.w >> placement.rect.h >>
          fullscreen) ||
        (fields >> rest) || (fullscreen != 0 && fullscreen != 1)) {
        Log::Warning("Window: ignoring the damaged " + file.string());
        return std::nullopt;
    }
    placement.fullscreen = fullscreen == 1;
    return placement;
}

bool SaveWindowPlacement(const std::filesystem::path& file, const WindowPlacement& placement) {
    std::ostringstream line;
    const WindowRect& r = placement.rect;
    line << r.x << ' ' << r.y << ' ' << r.w << ' ' << r.h << ' ' << (placement.fullscreen ? 1 : 0)
         << '\n';
    // A failure to write becomes a logged false, so callers need no handler for it.
    try {
        LocalFileSystem::Instance().CreateDirectories(file.parent_path());
        AtomicFile::Write(LocalFileSystem::Instance(), file, line.str());
    } catch (const std::exception& error) {
        Log::Warning("Window: could not write " + file.string() + ": " + error.what());
        return false;
    }
    return true;
}

} // namespace engine::sdl
