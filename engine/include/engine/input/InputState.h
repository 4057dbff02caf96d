#pragma once

#include "engine/input/Gamepad.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// What the devices look like during one frame. Backends Push events whenever they arrive;
// BeginFrame, called once at the start of every frame, forgets the previous frame's presses
// and releases and applies everything pushed since. So whatever the order of event polling
// and the frame start, a press is seen for exactly one frame, and the frame's reads never
// change halfway through an update.
//
// The first touch on the screen is also reported as mouse button 0 at the finger's position,
// so code written for the mouse works with taps and swipes.
class InputState {
public:
    // Stick values closer to rest than this read as exactly 0.
    static constexpr float DEFAULT_DEAD_ZONE = 0.2f;
    static constexpr int MOUSE_BUTTONS = 3;

    void Push(const InputEvent& event);
    // The events pushed since the last BeginFrame, which the next one applies.
    const std::vector<InputEvent>& Pending() const { return pending_; }
    void BeginFrame();
    // Forgets everything: no key held, no touch, no pad, nothing pending.
    void Reset();

    bool GetKey(Key key) const;
    bool GetKeyDown(Key key) const;
    bool GetKeyUp(Key key) const;

    // "Horizontal" (right positive) and "Vertical" (up positive), from -1 to 1: the arrow
    // keys, and every pad's d-pad and left stick; the source furthest from rest wins.
    // An unknown name reads 0 (and is logged once).
    float GetAxisRaw(std::string_view name) const;
    float DeadZone() const { return deadZone_; }
    void SetDeadZone(float deadZone);

    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    ScreenPoint MousePosition() const { return mousePosition_; }
    // The wheel's notches turned this frame, positive up (away from the player); 0 when still.
    float MouseWheel() const { return wheel_; }

    // Touches in the order their fingers went down; index 0 is the first.
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    Touch GetTouch(int index) const;

    // The TV remote's joystick buttons (see Gamepad.h for the mapping from a pad).
    bool GetJoystickButton(int button) const;
    bool GetJoystickButtonDown(int button) const;
    bool GetJoystickButtonUp(int button) const;

    // Any connected pad.
    bool GetGamepadButton(GamepadButton button) const;
    bool GetGamepadButtonDown(GamepadButton button) const;
    // The value of a stick or trigger axis as the pad reports it (sticks: -1 .. 1, y growing
    // downwards), the one furthest from rest over all pads; no dead zone applied.
    float GetGamepadAxis(GamepadAxis axis) const;
    int GamepadCount() const { return static_cast<int>(pads_.size()); }

private:
    struct Transitions {
        bool held = false;
        bool down = false;
        bool up = false;
        void Press();
        void Release();
    };
    struct Pad {
        std::array<Transitions, static_cast<int>(GamepadButton::Count)> buttons{};
        std::array<float, static_cast<int>(GamepadAxis::Count)> axes{};
    };

    void Apply(const InputEvent& event);
    void ApplyTouch(const InputEvent& event);
    Pad& PadFor(int id);
    float ApplyDeadZone(float value) const;

    std::vector<InputEvent> pending_;
    std::array<Transitions, static_cast<int>(Key::Count)> keys_{};
    std::array<Transitions, MOUSE_BUTTONS> mouse_{};
    ScreenPoint mousePosition_;
    float wheel_ = 0.0f;
    std::vector<Touch> touches_;
    std::optional<int> mouseFinger_; // the finger reported as mouse button 0
    std::map<int, Pad> pads_;
    float deadZone_ = DEFAULT_DEAD_ZONE;
};

} // namespace engine
