#pragma once

#include "engine/app/EngineSystem.h"
#include "engine/input/InputScript.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// Starts every frame's input: the harness's scripted events are pushed, then Input::State()
// begins the frame. Registered first of all systems, so every Update of the frame reads the
// same input.
class InputSystem : public EngineSystem {
public:
    static constexpr int ORDER = -100;

    // Registers the one instance with the engine; again after Engine::Reset (each harness
    // resets the systems), a second call in between changes nothing.
    static void Install();
    // Forgets every held key, touch and pad and the script's pending events (tests).
    static void ResetInput();
    // The script fed into Input::State() at the start of every frame.
    static InputScript& Script();
    // Sees every frame's events, from the devices and the script alike, just before the frame
    // applies them; the frame counts from 0 like the script's. Null stops it.
    using Recorder = std::function<void(std::int64_t frame, const std::vector<InputEvent>&)>;
    static void SetRecorder(Recorder recorder);

    void BeginFrame() override;
};

} // namespace engine
