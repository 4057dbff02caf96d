/*
 * Offers each SDL event to the keyboard, mouse and touch handler first, and passes it to the
 * gamepads only when that handler declines it; both are built on the shared Input::State().
 */
#include "sdl/SdlInputSystem.h"

#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "sdl/SdlApplication.h"
#include "sdl/SdlHaptics.h"

#include <memory>

namespace engine::sdl {

SdlInputSystem::SdlInputSystem(SdlApplication& app, const std::filesystem::path& assets)
    : app_(app), input_(Input::State()), pads_(Input::State()) {
    SdlInput::ConfigureHints();
    pads_.Start(assets);
    InputSystem::Install();
    Haptics::SetInstance(std::make_unique<SdlHaptics>(pads_));
    // Listening starts last, so no event arrives before the pads are started.
    app_.AddEventListener(*this);
}

SdlInputSystem::~SdlInputSystem() {
    app_.RemoveEventListener(*this);
    Haptics::SetInstance(nullptr); // it rumbles through pads_, which go with this
}

void SdlInputSystem::OnSdlEvent(const SDL_Event& event) {
    if (!input_.Handle(event)) {
        pads_.Handle(event);
    }
}

} // namespace engine::sdl
