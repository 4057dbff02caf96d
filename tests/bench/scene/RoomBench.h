#pragma once

#include "RecordingRenderer.h"

#include "core/GameServices.h"
#include "model/GameProgression.h"

#include "engine/context/EngineContext.h"
#include "engine/harness/Harness.h"
#include "engine/input/InputSystem.h"
#include "engine/render/PixelSize.h"
#include "engine/render/RenderHost.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace doorsworth::bench {

// The shipped "Game" scene run as the app runs it, with the software renderer drawing
// offscreen (1920 x 1080 unless asked otherwise) every frame, on a fresh data folder of its own
// (removed at the end). `recorder` stays owned by the render host.
class RoomBench {
public:
    enum class Mode { Campaign, Infinite };

    // `record`: keep the pictures and draw calls for a bare SDL replay; off for a memory
    // figure that should be the game's own.
    RoomBench(Mode mode, bool record, engine::PixelSize size = {1920, 1080});
    ~RoomBench();
    RoomBench(const RoomBench&) = delete;
    RoomBench& operator=(const RoomBench&) = delete;

    // Steps one frame of 1/60 s, logic and rendering.
    static void Frame();
    // Picks the door that leads on and steps until the next room stands at rest; false when
    // that did not happen within a few seconds. With `frameMs`, the wall time of each frame
    // stepped is added to it.
    bool WalkOneRoom(std::vector<double>* frameMs = nullptr);
    // Steps one frame and gives its wall time in milliseconds.
    static double TimedFrame();

    RecordingRenderer* recorder = nullptr;

private:
    // First, so that they are the last to go: the run's engine state and game services.
    engine::EngineContext::Scope engine_;
    GameServices::Scope services_;
    std::filesystem::path folder_;
    std::unique_ptr<engine::Harness> harness_;
    std::unique_ptr<engine::RenderHost> host_;
    engine::InputSystem input_;
};

} // namespace doorsworth::bench
