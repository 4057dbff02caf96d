#pragma once

#include "sdl/SdlEventListener.h"
#include "sdl/SdlGamepads.h"
#include "sdl/SdlInput.h"

#include <filesystem>

namespace engine::sdl {

class SdlApplication;

// Feeds SDL's keyboard, mouse, touch and gamepad events to Input::State() and installs the
// InputSystem that begins each frame's input. Lives as long as the application it listens to.
class SdlInputSystem : public SdlEventListener {
public:
    // Create once the app is open (SdlApplication::Open), and before anything starts SDL's game
    // controller subsystem: the pad mappings must be in place first.
    SdlInputSystem(SdlApplication& app, const std::filesystem::path& assets);
    ~SdlInputSystem() override;
    SdlInputSystem(const SdlInputSystem&) = delete;
    SdlInputSystem& operator=(const SdlInputSystem&) = delete;

    void OnSdlEvent(const SDL_Event& event) override;

private:
    SdlApplication& app_;
    SdlInput input_;
    SdlGamepads pads_;
};

} // namespace engine::sdl
