/*
 * Reads back the renderer's pixels and has the codec write them as a PNG. File names come from a
 * given time, with a number added when the name is taken.
 */
#include "engine/render/Screenshot.h"

#include "engine/platform/Log.h"

#include <cstdio>
#include <string>

namespace engine {

bool Screenshot::Save(Renderer& renderer, ImageCodec& codec, const std::filesystem::path& path) {
    const Bitmap frame = renderer.ReadPixels();
    if (frame.Empty()) {
        Log::Warning("screenshot: the frame cannot be read back; not saved");
        return false;
    }
    if (!codec.SavePng(frame, path))
        return false;
    Log::Plain("screenshot: saved " + path.string());
    return true;
}

std::filesystem::path Screenshot::NextPath(const std::filesystem::path& folder,
                                           const std::tm& now) {
    char stamp[32];
    // std::tm counts years from 1900 and months from 0.
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.tm_year + 1900,
                  now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec);
    const std::string base = std::string("Screenshot-") + stamp;
    std::filesystem::path path = folder / (base + ".png");
    std::error_code ec;
    // Tries "-2", "-3" and so on, stopping at "-999" whether or not that is free. An error from
    // exists goes to ec and counts as "not there", which ends the search without throwing.
    for (int n = 2; std::filesystem::exists(path, ec) && n < 1000; ++n)
        path = folder / (base + "-" + std::to_string(n) + ".png");
    return path;
}

} // namespace engine
