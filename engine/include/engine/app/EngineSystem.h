#pragma once

namespace engine {

// A piece of the engine that takes part in every frame without being a component: input,
// animation, audio, rendering. Registered with Engine::AddSystem. The frame runs:
//   BeginFrame (systems) -> scene loads -> Start -> Update -> routines
//   -> AfterUpdate (systems) -> end-of-frame destruction -> Render (systems) -> EndFrame (systems)
// Systems are called in ascending order, then in registration order.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Before any scene work: read devices, advance scripted input.
    virtual void BeginFrame() {}
    // After every Update and routine: evaluate animation, mix audio, lay out UI.
    virtual void AfterUpdate() {}
    // Draw the frame. Not called by the headless harness unless it asks for a render.
    virtual void Render() {}
    // After rendering: present, clear this-frame input.
    virtual void EndFrame() {}
};

} // namespace engine
