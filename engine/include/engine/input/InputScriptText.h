#pragma once

#include "engine/input/InputEvent.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One line of played input: an input event, or a new window size, due at a frame (0 is the
// first frame of the run).
struct ScriptedEvent {
    enum class Kind { Input, WindowSize };

    std::int64_t frame = 0;
    Kind kind = Kind::Input;
    InputEvent input;          // Kind::Input
    int width = 0, height = 0; // Kind::WindowSize, in window points

    friend bool operator==(const ScriptedEvent&, const ScriptedEvent&) = default;
};

// The text form of scripted input: one event a line, the frame first, `#` to the end of a line
// is a comment. Positions are in pixels of the drawable area, as the window reports input.
//
//   FRAME key NAME [FRAMES]            a key pressed, let go FRAMES (1) frames later
//   FRAME key NAME down|up
//   FRAME click X Y [FRAMES]           mouse button 0 at a point, let go FRAMES (1) later
//   FRAME mouse move X Y
//   FRAME mouse down|up X Y [BUTTON]   (button 0 when left out)
//   FRAME tap X Y [FRAMES]             finger 0 at a point, lifted FRAMES (1) later
//   FRAME swipe X1 Y1 X2 Y2 FRAMES     finger 0 moved in a straight line, lifted at the end
//   FRAME touch down|move|up|cancel FINGER X Y
//   FRAME pad BUTTON [FRAMES]          pad 0's button pressed, let go FRAMES (1) later
//   FRAME stick AXIS VALUE FRAMES      pad 0's axis held at VALUE (-1..1), back to 0 after
//   FRAME pad PAD added|removed
//   FRAME pad PAD down|up BUTTON
//   FRAME pad PAD axis AXIS VALUE
//   FRAME focus lost                   the window loses the keyboard
//   FRAME window WIDTH HEIGHT          the window is resized
//
// Key names are KeyName's, buttons and axes GamepadButtonName's and GamepadAxisName's. The
// short forms (key with FRAMES, click, tap, swipe, pad BUTTON, stick) stand for the events of
// the long ones; pad 0 is connected before its first short form unless the file connected it.
// Write gives only long forms, so parsing its text gives back the same events.
class InputScriptText {
public:
    // Limits that keep a hostile file from asking for unbounded memory or time.
    static constexpr std::int64_t MAX_FRAME = 1'000'000'000; // about 193 days at 60 a second
    static constexpr int MAX_HOLD_FRAMES = 36'000;           // 10 minutes
    static constexpr int MAX_SWIPE_FRAMES = 600;
    static constexpr float MAX_COORDINATE = 100'000.0f;
    static constexpr int MAX_WINDOW_SIDE = 16'384;

    struct Problem {
        int line = 0; // from 1
        std::string message;
    };
    struct Parsed {
        std::vector<ScriptedEvent> events; // by frame; lines of one frame keep their order
        std::vector<Problem> problems;     // each names a line that was skipped
    };

    static Parsed Parse(std::string_view text);
    // Long forms, one a line, in the order given (events of a Parse come back the same).
    static std::string Write(const std::vector<ScriptedEvent>& events);
    static std::string Line(const ScriptedEvent& event);
};

} // namespace engine
