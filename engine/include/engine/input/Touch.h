#pragma once

namespace engine {

// A position on the screen in pixels of the drawable area: x to the right, y downwards,
// (0, 0) at the top-left corner.
struct ScreenPoint {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// Began the frame the finger went down; Moved in a frame it moved; Stationary while held
// still; Ended or Canceled the frame it was lifted, after which the touch is gone.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    ScreenPoint position;
    TouchPhase phase = TouchPhase::Began;
};

} // namespace engine
