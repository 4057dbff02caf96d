#pragma once

#include "engine/app/EngineSystem.h"

namespace engine::sdl {

// The desktop program's F12: saves the frame about to be drawn into
// DataFolder()/"Screenshots" under the next free name, unless a screenshot is already asked for.
// Joins the frame loop while it lives.
class ScreenshotKey : public EngineSystem {
public:
    ScreenshotKey();
    ~ScreenshotKey() override;
    ScreenshotKey(const ScreenshotKey&) = delete;
    ScreenshotKey& operator=(const ScreenshotKey&) = delete;

    void AfterUpdate() override;
};

} // namespace engine::sdl
