#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/InputState.h"

#include <cstdint>
#include <vector>

namespace engine {

// Scripted input for tests and automation: a timeline of device events laid out frame by
// frame, fed into an InputState as the frames begin. Calls chain and each starts where the
// previous one left the cursor:
//
//   script.Press(Key::LeftArrow).Wait(10).TapAt(540).Swipe({900, 500}, {600, 500}, 5);
//
// Step() must run once per frame before InputState::BeginFrame (the harness's input system
// does this); a frame's events are then seen by that same frame's updates.
class InputScript {
public:
    // Holds a non-owning reference: the state must outlive the script (Input::State() does).
    explicit InputScript(InputState& state) : state_(state) {}

    // Key down in the next frame, up `frames` frames later; the cursor moves past the release.
    InputScript& Press(Key key, int frames = 1);
    // Key down now and kept down for `frames` frames; Release lets go.
    InputScript& Hold(Key key, int frames);
    InputScript& Release(Key key);
    // Mouse button 0 down and up at a point, `frames` frames apart (0: in the same frame).
    InputScript& Click(ScreenPoint at, int frames = 1);
    // A finger tap (first touch, so also mouse button 0); y defaults to the middle of 1080 p.
    InputScript& TapAt(float x, float y = 540.0f, int frames = 1);
    // A finger down at `from`, moving in a straight line over `frames` frames, up at `to`.
    InputScript& Swipe(ScreenPoint from, ScreenPoint to, int frames, int finger = 0);
    // The same with the mouse: button 0 down, moves, button 0 up.
    InputScript& Drag(ScreenPoint from, ScreenPoint to, int frames);
    InputScript& TouchDown(int finger, ScreenPoint at);
    InputScript& TouchUp(int finger, ScreenPoint at);
    // Gamepad 0 (connected on first use): a button press, a button held, a stick value held.
    InputScript& PressPad(GamepadButton button, int frames = 1);
    InputScript& StickAxis(GamepadAxis axis, float value, int frames);
    InputScript& Wait(int frames);
    // Any event at the cursor.
    InputScript& Event(const InputEvent& event);
    // Any event at a frame counted from the first Step (0), whatever the cursor; a frame
    // already stepped past means the next Step. A played input file goes in this way.
    InputScript& EventAt(std::int64_t frame, const InputEvent& event);

    // Pushes the events due at the current frame and moves on one frame.
    void Step();
    bool Done() const;
    // Frames stepped so far: the frame the next Step pushes.
    std::int64_t Frame() const { return now_; }
    void Clear();

private:
    struct Timed {
        std::int64_t frame;
        InputEvent event;
    };
    void At(std::int64_t frame, const InputEvent& event);
    void EnsurePad();

    InputState& state_;
    std::vector<Timed> timeline_;
    std::int64_t now_ = 0;    // frames stepped so far
    std::int64_t cursor_ = 0; // where the next call starts
    bool padConnected_ = false;
};

} // namespace engine
