/*
 * Turns queued input events into state that can be polled during a frame. Push only stores an
 * event; BeginFrame clears the marks of the last frame and then runs the stored events through
 * Apply in order, so pushed events change no answer until then. Keys, mouse buttons and pad
 * buttons share one record of held, down and up, where held lasts and the other two live for one
 * frame. Touches are kept in a list of their own, and one finger at a time also drives the mouse
 * position and button 0. Getters answer false or zero for a key, button or axis out of range.
 */
#include "engine/input/InputState.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace engine {

namespace {
// Makes no range check, and a negative int would wrap to a huge index, so callers check the value
// first.
constexpr std::size_t Index(auto value) {
    return static_cast<std::size_t>(value);
}

// The strict lower bound shuts out Unknown too, so a key that could not be identified never
// changes state or reads as held.
bool ValidKey(Key key) {
    return key > Key::Unknown && key < Key::Count;
}
} // namespace

// Only the step from released to held sets down, so repeated presses of a held key raise no second
// mark. A press and a release in the same frame leave down and up both true with held false, and a
// quick tap is still seen.
void InputState::Transitions::Press() {
    if (!held) {
        down = true;
    }
    held = true;
}

// A release without a press before it sets no up mark.
void InputState::Transitions::Release() {
    if (held) {
        up = true;
    }
    held = false;
}

void InputState::Push(const InputEvent& event) {
    pending_.push_back(event);
}

void InputState::BeginFrame() {
    // Held is left alone: it lasts until a release, while down and up belong to one frame.
    auto clear = [](Transitions& t) { t.down = t.up = false; };
    std::ranges::for_each(keys_, clear);
    std::ranges::for_each(mouse_, clear);
    wheel_ = 0.0f;
    for (auto& [id, pad] : pads_) {
        std::ranges::for_each(pad.buttons, clear);
    }
    // A finished touch stays listed for the frame in which it ended, so its last phase can be
    // read, and goes here at the start of the next.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    // Must come before the events are applied: a finger that moves this frame is then raised to
    // Moved, and one without an event stays Stationary.
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
    }

    // Events pushed while applying (none today) wait for the next frame.
    std::vector<InputEvent> events;
    events.swap(pending_);
    for (const InputEvent& event : events) {
        Apply(event);
    }
}

// Drops queued events and the set dead zone along with the held state, and no up marks are left
// behind.
void InputState::Reset() {
    *this = InputState();
}

// Events with a key, button or axis out of range are dropped whole; such a mouse button event does
// not even move the pointer.
void InputState::Apply(const InputEvent& event) {
    using T = InputEvent::Type;
    switch (event.type) {
    case T::KeyDown:
    case T::KeyUp:
        if (!ValidKey(event.key)) {
            return;
        }
        if (event.type == T::KeyDown) {
            keys_[Index(event.key)].Press();
        } else {
            keys_[Index(event.key)].Release();
        }
        return;
    case T::MouseButtonDown:
    case T::MouseButtonUp:
        if (event.button < 0 || event.button >= MOUSE_BUTTONS) {
            return;
        }
        // The position is taken before the press, so a click is read at the place where it
        // happened.
        mousePosition_ = event.position;
        if (event.type == T::MouseButtonDown) {
            mouse_[Index(event.button)].Press();
        } else {
            mouse_[Index(event.button)].Release();
        }
        return;
    case T::MouseMove:
        mousePosition_ = event.position;
        return;
    case T::TouchDown:
    case T::TouchMove:
    case T::TouchUp:
    case T::TouchCancel:
        ApplyTouch(event);
        return;
    case T::GamepadAdded:
        // Called for its side effect: the pad is entered with nothing pressed, or left as it is
        // when already known.
        PadFor(event.id);
        return;
    case T::GamepadRemoved:
        // Held buttons vanish with the pad, so they report no up mark.
        pads_.erase(event.id);
        return;
    case T::GamepadButtonDown:
    case T::GamepadButtonUp:
        if (event.padButton < GamepadButton::A || event.padButton >= GamepadButton::Count) {
            return;
        }
        if (event.type == T::GamepadButtonDown) {
            PadFor(event.id).buttons[Index(event.padButton)].Press();
        } else {
            PadFor(event.id).buttons[Index(event.padButton)].Release();
        }
        return;
    case T::MouseWheel:
        // Summed, since several wheel events can fall in one frame: 1, 1 and -0.5 read as 1.5.
        wheel_ += event.value;
        return;
    case T::FocusLost:
        // Releases would go to another window; without this a key stays held for ever.
        for (Transitions& k : keys_) {
            // Goes through Release rather than clearing held, so what was down reports up this
            // frame and the rest reports nothing.
            k.Release();
        }
        for (Transitions& m : mouse_) {
            m.Release();
        }
        return;
    case T::GamepadAxisMotion:
        if (event.axis < GamepadAxis::LeftX || event.axis >= GamepadAxis::Count) {
            return;
        }
        PadFor(event.id).axes[Index(event.axis)] = std::clamp(event.value, -1.0f, 1.0f);
        return;
    }
}

// Looks the finger up by its id. Moves, lifts and cancels for a finger that is not down are
// ignored.
void InputState::ApplyTouch(const InputEvent& event) {
    using T = InputEvent::Type;
    auto it = std::ranges::find(touches_, event.id, &Touch::fingerId);
    if (event.type == T::TouchDown) {
        if (it != touches_.end() && it->phase != TouchPhase::Ended &&
            it->phase != TouchPhase::Canceled) {
            return; // a finger cannot go down twice
        }
        // Reached with a record only when the finger lifted and landed again before the next
        // frame; the finished record makes way, so an id is listed once.
        if (it != touches_.end()) {
            touches_.erase(it);
        }
        touches_.push_back({event.id, event.position, TouchPhase::Began});
        // Only a finger that lands while no other drives the mouse takes it over. When that finger
        // lifts, fingers already down do not inherit the role; the next one to land does.
        if (!mouseFinger_) {
            mouseFinger_ = event.id;
            mousePosition_ = event.position;
            mouse_[0].Press();
        }
        return;
    }
    if (it == touches_.end() || it->phase == TouchPhase::Ended ||
        it->phase == TouchPhase::Canceled) {
        return;
    }
    const bool isMouse = mouseFinger_ == event.id;
    switch (event.type) {
    case T::TouchMove:
        it->position = event.position;
        // A touch that begins and moves in one frame stays Began, or readers would miss its start.
        if (it->phase != TouchPhase::Began) {
            it->phase = TouchPhase::Moved;
        }
        if (isMouse) {
            mousePosition_ = event.position;
        }
        return;
    case T::TouchUp:
    case T::TouchCancel:
        // A cancel keeps the last known position, and the mouse below follows whichever position
        // the touch ended with.
        if (event.type == T::TouchUp) {
            it->position = event.position;
        }
        it->phase = event.type == T::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
        if (isMouse) {
            mousePosition_ = it->position;
            mouse_[0].Release();
            mouseFinger_.reset();
        }
        return;
    default:
        return;
    }
}

// The lookup creates a missing pad, so button and axis events count even when they come before
// GamepadAdded.
InputState::Pad& InputState::PadFor(int id) {
    return pads_[id];
}

// The upper limit keeps the divisor in ApplyDeadZone at 0.05 or more.
void InputState::SetDeadZone(float deadZone) {
    deadZone_ = std::clamp(deadZone, 0.0f, 0.95f);
}

// With a dead zone of 0.2, an input of -0.6 gives (0.6 - 0.2) / 0.8 = 0.5, returned as -0.5; an
// input of 0.2 or less either way gives 0.
float InputState::ApplyDeadZone(float value) const {
    const float magnitude = std::fabs(value);
    if (magnitude <= deadZone_) {
        return 0.0f;
    }
    // Rescaled so the value grows from 0 at the edge of the dead zone, with no jump.
    const float scaled = std::min(1.0f, (magnitude - deadZone_) / (1.0f - deadZone_));
    return std::copysign(scaled, value);
}

bool InputState::GetKey(Key key) const {
    return ValidKey(key) && keys_[Index(key)].held;
}
bool InputState::GetKeyDown(Key key) const {
    return ValidKey(key) && keys_[Index(key)].down;
}
bool InputState::GetKeyUp(Key key) const {
    return ValidKey(key) && keys_[Index(key)].up;
}

// Takes the strongest of the arrow keys, the d-pads and the left sticks of all pads, not their
// sum, so the result stays within -1 and 1.
float InputState::GetAxisRaw(std::string_view name) const {
    const bool horizontal = name == "Horizontal";
    if (!horizontal && name != "Vertical") {
        // Static, so an unknown name is logged once for the whole process instead of at every
        // poll.
        static std::set<std::string, std::less<>> reported;
        if (reported.insert(std::string(name)).second) {
            Log::Warning("Input: unknown axis \"" + std::string(name) + "\" reads 0");
        }
        return 0.0f;
    }
    float best = 0.0f;
    auto consider = [&best](float value) {
        // The strict comparison lets the earlier source win a tie: the left arrow against a d-pad
        // held right gives -1, because the keyboard is considered first.
        if (std::fabs(value) > std::fabs(best)) {
            best = value;
        }
    };
    // Opposite directions held together cancel to 0, which then overrides no other source.
    auto twoWay = [](bool negative, bool positive) {
        return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
    };
    if (horizontal) {
        consider(twoWay(GetKey(Key::LeftArrow), GetKey(Key::RightArrow)));
    } else {
        consider(twoWay(GetKey(Key::DownArrow), GetKey(Key::UpArrow)));
    }
    for (const auto& entry : pads_) {
        const auto& pad = entry.second;
        auto held = [&pad](GamepadButton b) { return pad.buttons[Index(b)].held; };
        if (horizontal) {
            consider(twoWay(held(GamepadButton::DpadLeft), held(GamepadButton::DpadRight)));
            consider(ApplyDeadZone(pad.axes[Index(GamepadAxis::LeftX)]));
        } else {
            consider(twoWay(held(GamepadButton::DpadDown), held(GamepadButton::DpadUp)));
            // Pads report y growing downwards; the axis grows upwards.
            consider(-ApplyDeadZone(pad.axes[Index(GamepadAxis::LeftY)]));
        }
    }
    return best;
}

bool InputState::GetMouseButton(int button) const {
    return button >= 0 && button < MOUSE_BUTTONS && mouse_[Index(button)].held;
}
bool InputState::GetMouseButtonDown(int button) const {
    return button >= 0 && button < MOUSE_BUTTONS && mouse_[Index(button)].down;
}
bool InputState::GetMouseButtonUp(int button) const {
    return button >= 0 && button < MOUSE_BUTTONS && mouse_[Index(button)].up;
}

// Returns a copy. Indices shift when BeginFrame drops finished touches, so a finger is followed
// across frames by its fingerId.
Touch InputState::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) {
        Log::Warning("Input: no touch at index " + std::to_string(index));
        return {};
    }
    return touches_[Index(index)];
}

namespace {
// Searches the mapping backwards by trying each pad button, so several buttons may share one
// joystick number and a number without a button reads false.
template <class Read>
bool AnyMappedButton(int joystickButton, Read read) {
    for (int b = 0; b < static_cast<int>(GamepadButton::Count); ++b) {
        const auto button = static_cast<GamepadButton>(b);
        if (JoystickButtonOf(button) == joystickButton && read(button)) {
            return true;
        }
    }
    return false;
}
} // namespace

bool InputState::GetJoystickButton(int button) const {
    return AnyMappedButton(button, [this](GamepadButton b) { return GetGamepadButton(b); });
}
bool InputState::GetJoystickButtonDown(int button) const {
    return AnyMappedButton(button, [this](GamepadButton b) { return GetGamepadButtonDown(b); });
}
bool InputState::GetJoystickButtonUp(int button) const {
    return AnyMappedButton(button, [this](GamepadButton b) {
        // True as soon as one pad released the button this frame, even if another pad still holds
        // it.
        for (const auto& [id, pad] : pads_) {
            if (pad.buttons[Index(b)].up) {
                return true;
            }
        }
        return false;
    });
}

bool InputState::GetGamepadButton(GamepadButton button) const {
    if (button < GamepadButton::A || button >= GamepadButton::Count) {
        return false;
    }
    return std::ranges::any_of(
        pads_, [button](const auto& p) { return p.second.buttons[Index(button)].held; });
}

bool InputState::GetGamepadButtonDown(GamepadButton button) const {
    if (button < GamepadButton::A || button >= GamepadButton::Count) {
        return false;
    }
    return std::ranges::any_of(
        pads_, [button](const auto& p) { return p.second.buttons[Index(button)].down; });
}

// Gives the stored value of the pad pushed furthest, with no dead zone and with the pad's own
// sign, so LeftY is positive downwards here, unlike in GetAxisRaw.
float InputState::GetGamepadAxis(GamepadAxis axis) const {
    if (axis < GamepadAxis::LeftX || axis >= GamepadAxis::Count) {
        return 0.0f;
    }
    float furthest = 0.0f;
    for (const auto& entry : pads_) {
        const float value = entry.second.axes[Index(axis)];
        if (std::fabs(value) > std::fabs(furthest)) {
            furthest = value;
        }
    }
    return furthest;
}

} // namespace engine
