#pragma once

#include "engine/input/InputState.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <utility>

namespace engine {

// Turns SDL's keyboard, mouse and touch events into InputState events. Positions are given in
// pixels of the drawable area (renderer output), so that on a high-DPI screen a pointer lines
// up with what is drawn. Mouse events SDL makes up from touches are dropped: InputState reports
// the first touch as mouse button 0 itself.
class SdlInput {
public:
    // `state` is not owned and must outlive this (Input::State() does).
    explicit SdlInput(InputState& state) : state_(state) {}

    // Before SDL's video starts: keep SDL from turning mouse clicks into touches.
    static void ConfigureHints();
    static Key KeyFromScancode(SDL_Scancode scancode);

    // Returns whether the event was an input event it handled.
    bool Handle(const SDL_Event& event);

private:
    // Window points to drawable pixels (1 without a window or renderer).
    static void PixelScale(Uint32 windowId, float& sx, float& sy);
    static void DrawableSize(Uint32 windowId, float& w, float& h);
    int FingerSlot(SDL_TouchID touch, SDL_FingerID finger, bool create);

    InputState& state_;
    // SDL's 64-bit finger ids, mapped to the smallest free small numbers.
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
};

} // namespace engine
