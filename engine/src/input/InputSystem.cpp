#include "engine/input/InputSystem.h"

#include "engine/app/Engine.h"
#include "engine/input/Input.h"

namespace engine {

InputScript& InputSystem::Script() {
    static InputScript script(Input::State());
    return script;
}

void InputSystem::Install() {
    static InputSystem system;
    Engine::AddSystem(system, ORDER);
}

void InputSystem::ResetInput() {
    Script().Clear();
    Input::State().Reset();
}

void InputSystem::BeginFrame() {
    Script().Step();
    Input::State().BeginFrame();
}

} // namespace engine
