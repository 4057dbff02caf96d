#pragma once

#include "startup/GameComponents.h"

#include "engine/harness/Harness.h"
#include "engine/render/RenderHost.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/ui/Fonts.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace doorsworth::testing {

// The screen shapes the shot tools draw: a name for the file names and the picture's size.
struct ShotRatio {
    const char* name;
    engine::PixelSize size;
};

// Readies a harness to draw the game's scenes into an offscreen picture of `size`, with the
// game's components and fonts. The caller owns the host for as long as it takes shots; null
// (and a line on stderr) when this machine has no offscreen renderer.
inline std::unique_ptr<engine::RenderHost> StartOffscreenShots(engine::Harness& harness,
                                                               engine::PixelSize size) {
    RegisterGameComponents();
    auto host = engine::CreateOffscreenRenderHost(size);
    if (!host) {
        std::fprintf(stderr, "no offscreen renderer\n");
        return nullptr;
    }
    engine::Screen::SetSize(size);
    engine::Fonts::Reset();
    engine::Fonts::SetDefaultChain({"NotoSans-Regular.ttf", "NotoSansCJKsc-Subset.otf"});
    harness.SetRender(true);
    return host;
}

// Draws one frame into `path` and prints the path, so a person can follow along.
inline void TakeShot(engine::Harness& harness, engine::RenderHost& host,
                     const std::filesystem::path& path) {
    host.System().RequestScreenshot(path);
    harness.Step();
    std::printf("%s\n", path.string().c_str());
}

} // namespace doorsworth::testing
