#include "sdl/SdlInputSystem.h"

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "sdl/SdlApplication.h"

namespace engine::sdl {

SdlInputSystem::SdlInputSystem(SdlApplication& app, const std::filesystem::path& assets)
    : app_(app), input_(Input::State()), pads_(Input::State()) {
    SdlInput::ConfigureHints();
    pads_.Start(assets);
    InputSystem::Install();
    app_.AddEventListener(*this);
}

SdlInputSystem::~SdlInputSystem() {
    app_.RemoveEventListener(*this);
}

void SdlInputSystem::OnSdlEvent(const SDL_Event& event) {
    if (!input_.Handle(event)) {
        pads_.Handle(event);
    }
}

} // namespace engine::sdl
