#pragma once

union SDL_Event;

namespace engine::sdl {

// Receives every SDL event the app polls, in order, before the app acts on it (quit, the
// fullscreen keys). Registered with SdlApplication::AddEventListener.
class SdlEventListener {
public:
    virtual ~SdlEventListener() = default;
    virtual void OnSdlEvent(const SDL_Event& event) = 0;
    // Once a frame, before that frame's events are polled.
    virtual void BeforeEvents() {}
};

} // namespace engine::sdl
