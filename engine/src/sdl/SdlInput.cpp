/*
 * Translates SDL's window focus, keyboard, mouse and touch events into InputEvents and pushes them
 * to the InputState it was given. Handle is the entry point: it picks the case by event type,
 * drops what the engine has no use for, and converts positions to drawable pixels before pushing.
 * Mouse positions are scaled from window points, while touch positions are fractions multiplied by
 * the drawable size. The finger map is the only state kept between events; it gives a touch the
 * same small number from its down event to its up event. ConfigureHints has to run before SDL's
 * video starts.
 */
#include "sdl/SdlInput.h"

#include <algorithm>
#include <set>

namespace engine {

void SdlInput::ConfigureHints() {
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Touches still move the system pointer; their mouse events are dropped in Handle.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
}

// Scancodes name the physical key, not the letter printed on it, so bindings keep their place on
// other keyboard layouts. The range checks rely on both SDL and Key numbering these runs
// consecutively: C is A + 2 in both. Reordering those runs in Key would silently remap keys.
Key SdlInput::KeyFromScancode(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (scancode - SDL_SCANCODE_A));
    }
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        return static_cast<Key>(static_cast<int>(Key::Alpha1) + (scancode - SDL_SCANCODE_1));
    }
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (scancode - SDL_SCANCODE_F1));
    }
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) {
        return static_cast<Key>(static_cast<int>(Key::Keypad1) + (scancode - SDL_SCANCODE_KP_1));
    }
    // Both zeros are handled here because SDL numbers them after the 9, outside the ranges above.
    switch (scancode) {
    case SDL_SCANCODE_0:
        return Key::Alpha0;
    case SDL_SCANCODE_KP_0:
        return Key::Keypad0;
    case SDL_SCANCODE_LEFT:
        return Key::LeftArrow;
    case SDL_SCANCODE_RIGHT:
        return Key::RightArrow;
    case SDL_SCANCODE_UP:
        return Key::UpArrow;
    case SDL_SCANCODE_DOWN:
        return Key::DownArrow;
    case SDL_SCANCODE_RETURN:
        return Key::Return;
    case SDL_SCANCODE_KP_ENTER:
        return Key::KeypadEnter;
    case SDL_SCANCODE_SPACE:
        return Key::Space;
    case SDL_SCANCODE_ESCAPE:
        return Key::Escape;
    case SDL_SCANCODE_BACKSPACE:
        return Key::Backspace;
    case SDL_SCANCODE_TAB:
        return Key::Tab;
    case SDL_SCANCODE_LSHIFT:
        return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT:
        return Key::RightShift;
    case SDL_SCANCODE_LCTRL:
        return Key::LeftControl;
    case SDL_SCANCODE_RCTRL:
        return Key::RightControl;
    case SDL_SCANCODE_LALT:
        return Key::LeftAlt;
    case SDL_SCANCODE_RALT:
        return Key::RightAlt;
    default:
        return Key::Unknown;
    }
}

// A 1280 x 720 window with a 2560 x 1440 renderer output gives 2 and 2, so a pointer at 100, 50
// lands on pixel 200, 100.
void SdlInput::PixelScale(Uint32 windowId, float& sx, float& sy) {
    sx = sy = 1.0f;
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (!window) {
        return;
    }
    int ww = 0;
    int wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    float pw = 0;
    float ph = 0;
    DrawableSize(windowId, pw, ph);
    // A window or output without area keeps the scale at 1, which also avoids dividing by zero.
    if (ww > 0 && wh > 0 && pw > 0 && ph > 0) {
        sx = pw / static_cast<float>(ww);
        sy = ph / static_cast<float>(wh);
    }
}

void SdlInput::DrawableSize(Uint32 windowId, float& w, float& h) {
    w = h = 0.0f;
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (!window) {
        return;
    }
    int pw = 0;
    int ph = 0;
    // Without a renderer, or when its size cannot be read, the window size stands in, and
    // PixelScale then comes out as 1.
    if (SDL_Renderer* renderer = SDL_GetRenderer(window);
        !renderer || SDL_GetRendererOutputSize(renderer, &pw, &ph) != 0) {
        SDL_GetWindowSize(window, &pw, &ph);
    }
    w = static_cast<float>(pw);
    h = static_cast<float>(ph);
}

// With `create`, an unknown finger takes the lowest free slot; without it the answer is -1. If
// fingers 0 and 1 are down and the first lifts, the next new finger gets 0 while the other stays
// 1. A finger already in the map keeps its slot even on a second down event.
int SdlInput::FingerSlot(SDL_TouchID touch, SDL_FingerID finger, bool create) {
    const auto key = std::make_pair(touch, finger);
    if (auto it = fingers_.find(key); it != fingers_.end()) {
        return it->second;
    }
    if (!create) {
        return -1;
    }
    std::set<int> used;
    for (const auto& [k, slot] : fingers_) {
        used.insert(slot);
    }
    int slot = 0;
    while (used.contains(slot)) {
        ++slot;
    }
    fingers_[key] = slot;
    return slot;
}

// True means the event was of a kind dealt with here, even if it was dropped and nothing was
// pushed; false leaves it for others.
bool SdlInput::Handle(const SDL_Event& event) {
    using T = InputEvent::Type;
    switch (event.type) {
    case SDL_WINDOWEVENT:
        if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) {
            return false;
        }
        state_.Push(InputEvent::FocusLostEvent());
        return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const Key key = KeyFromScancode(event.key.keysym.scancode);
        if (key == Key::Unknown) {
            return true;
        }
        state_.Push(event.type == SDL_KEYDOWN ? InputEvent::KeyDownEvent(key)
                                              : InputEvent::KeyUpEvent(key));
        return true;
    }
    case SDL_MOUSEWHEEL: {
        // A purely horizontal scroll has y at 0 and is dropped.
        if (event.wheel.which == SDL_TOUCH_MOUSEID || event.wheel.y == 0) {
            return true;
        }
        // SDL reports flipped ("natural") scrolling with the sign reversed, so -1 flipped is
        // pushed as 1.
        const int notches =
            event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        state_.Push(InputEvent::Wheel(static_cast<float>(notches)));
        return true;
    }
    case SDL_MOUSEMOTION: {
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            return true;
        }
        float sx = 1;
        float sy = 1;
        PixelScale(event.motion.windowID, sx, sy);
        state_.Push(InputEvent::Mouse(T::MouseMove, {static_cast<float>(event.motion.x) * sx,
                                                     static_cast<float>(event.motion.y) * sy}));
        return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) {
            return true;
        }
        // SDL counts buttons from 1 (left, middle, right); ours from 0 (left, right, middle).
        int button = -1;
        if (event.button.button == SDL_BUTTON_LEFT) {
            button = 0;
        } else if (event.button.button == SDL_BUTTON_RIGHT) {
            button = 1;
        } else if (event.button.button == SDL_BUTTON_MIDDLE) {
            button = 2;
        }
        // Extra buttons, such as the side ones, have no number here and are ignored.
        if (button < 0) {
            return true;
        }
        float sx = 1;
        float sy = 1;
        PixelScale(event.button.windowID, sx, sy);
        state_.Push(InputEvent::Mouse(
            event.type == SDL_MOUSEBUTTONDOWN ? T::MouseButtonDown : T::MouseButtonUp,
            {static_cast<float>(event.button.x) * sx, static_cast<float>(event.button.y) * sy},
            button));
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const SDL_TouchFingerEvent& f = event.tfinger;
        float w = 0;
        float h = 0;
        DrawableSize(f.windowID, w, h);
        // A touch may name no usable window; the one under the mouse focus is measured instead. If
        // there is none either, the point becomes 0, 0, but the event still goes through, so a
        // lifted finger is still reported and its slot freed.
        if (w <= 0 || h <= 0) {
            SDL_Window* focus = SDL_GetMouseFocus();
            DrawableSize(focus ? SDL_GetWindowID(focus) : 0, w, h);
        }
        // SDL gives finger positions as fractions of the window: 0.25 across a 2560-pixel output
        // is pixel 640. Clamping keeps a finger that slides past the edge on the border.
        const ScreenPoint at{std::clamp(f.x, 0.0f, 1.0f) * w, std::clamp(f.y, 0.0f, 1.0f) * h};
        // Only a down event may claim a slot, so a move or lift of a finger whose press was not
        // seen is dropped below.
        const int slot = FingerSlot(f.touchId, f.fingerId, event.type == SDL_FINGERDOWN);
        if (slot < 0) {
            return true;
        }
        if (event.type == SDL_FINGERDOWN) {
            state_.Push(InputEvent::Finger(T::TouchDown, slot, at));
        } else if (event.type == SDL_FINGERMOTION) {
            state_.Push(InputEvent::Finger(T::TouchMove, slot, at));
        } else {
            state_.Push(InputEvent::Finger(T::TouchUp, slot, at));
            // Freed only after the push, since the up event must still carry the finger's slot.
            fingers_.erase({f.touchId, f.fingerId});
        }
        return true;
    }
    default:
        return false;
    }
}

} // namespace engine
