#pragma once

#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace engine {

// One thing a device did, as the backends (SDL, scripts) report it. Which fields count
// depends on the type.
struct InputEvent {
    enum class Type {
        KeyDown,
        KeyUp,
        MouseButtonDown, // button, position
        MouseButtonUp,   // button, position
        MouseMove,       // position
        TouchDown,       // id (finger), position
        TouchMove,       // id (finger), position
        TouchUp,         // id (finger), position
        TouchCancel,     // id (finger)
        GamepadAdded,    // id (pad)
        GamepadRemoved,  // id (pad)
        GamepadButtonDown,
        GamepadButtonUp,
        GamepadAxisMotion, // id (pad), axis, value in -1..1, y axes positive downwards
        FocusLost,         // the window lost the keyboard: whatever was held is let go
        MouseWheel,        // value: notches turned, positive away from the player (up)
    };

    Type type = Type::KeyDown;
    Key key = Key::Unknown;
    int button = 0;
    int id = 0;
    ScreenPoint position;
    GamepadButton padButton = GamepadButton::A;
    GamepadAxis axis = GamepadAxis::LeftX;
    float value = 0.0f;

    friend bool operator==(const InputEvent&, const InputEvent&) = default;

    static InputEvent FocusLostEvent() { return Make(Type::FocusLost); }
    static InputEvent Wheel(float notches) {
        InputEvent e = Make(Type::MouseWheel);
        e.value = notches;
        return e;
    }
    static InputEvent KeyDownEvent(Key k) { return Make(Type::KeyDown).WithKey(k); }
    static InputEvent KeyUpEvent(Key k) { return Make(Type::KeyUp).WithKey(k); }
    static InputEvent Mouse(Type t, ScreenPoint p, int b = 0) {
        InputEvent e = Make(t);
        e.position = p;
        e.button = b;
        return e;
    }
    static InputEvent Finger(Type t, int finger, ScreenPoint p) {
        InputEvent e = Make(t);
        e.id = finger;
        e.position = p;
        return e;
    }
    static InputEvent Pad(Type t, int pad) {
        InputEvent e = Make(t);
        e.id = pad;
        return e;
    }
    static InputEvent PadButton(Type t, int pad, GamepadButton b) {
        InputEvent e = Pad(t, pad);
        e.padButton = b;
        return e;
    }
    static InputEvent PadAxis(int pad, GamepadAxis a, float v) {
        InputEvent e = Pad(Type::GamepadAxisMotion, pad);
        e.axis = a;
        e.value = v;
        return e;
    }

private:
    static InputEvent Make(Type t) {
        InputEvent e;
        e.type = t;
        return e;
    }
    InputEvent WithKey(Key k) const {
        InputEvent e = *this;
        e.key = k;
        return e;
    }
};

} // namespace engine
