/*
 * Runs the input of the current engine context once a frame: BeginFrame steps the script, shows
 * the waiting events to the recorder, then has the input state apply them. Script, system and
 * recorder live together in that context's state.
 */
#include "engine/input/InputSystem.h"

#include "engine/app/Engine.h"
#include "engine/context/EngineContext.h"
#include "engine/input/Input.h"

#include <utility>

namespace engine {

namespace {
// The script and the system of one engine context; the script writes into that context's input.
struct ScriptedInput {
    InputScript script{Input::State()};
    InputSystem system;
    InputSystem::Recorder recorder;
};
ScriptedInput& Scripted() {
    return EngineContext::Current().State().Get<ScriptedInput>();
}
} // namespace

InputScript& InputSystem::Script() {
    return Scripted().script;
}

void InputSystem::Install() {
    Engine::AddSystem(Scripted().system, ORDER);
}

void InputSystem::ResetInput() {
    Script().Clear();
    Input::State().Reset();
}

void InputSystem::SetRecorder(Recorder recorder) {
    Scripted().recorder = std::move(recorder);
}

void InputSystem::BeginFrame() {
    // Read before Step, so the recorder gets the number from before the step.
    const std::int64_t frame = Script().Frame();
    Script().Step();
    // Must precede the state's BeginFrame, which empties the pending queue.
    if (const Recorder& recorder = Scripted().recorder) {
        recorder(frame, Input::State().Pending());
    }
    Input::State().BeginFrame();
}

} // namespace engine
