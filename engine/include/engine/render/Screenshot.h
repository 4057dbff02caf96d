#pragma once

#include "engine/render/ImageCodec.h"
#include "engine/render/Renderer.h"

#include <ctime>
#include <filesystem>
#include <optional>

namespace engine {

// Saving the frame being drawn as a PNG: F12 in the game, a call in the harness.
class Screenshot {
public:
    // Reads back what the renderer has drawn of the current frame (call before EndFrame) and
    // writes it to `path`, creating folders. False, logged, when either step fails.
    static bool Save(Renderer& renderer, ImageCodec& codec, const std::filesystem::path& path);

    // A path in `folder` named after the local time, "Screenshot-20261223-031405.png", with
    // "-2", "-3"... when that name is taken (two shots in one second).
    static std::filesystem::path NextPath(const std::filesystem::path& folder, const std::tm& now);
};

} // namespace engine
