/*
 * Builds a timeline of input events ahead of time and feeds it to state_ one frame per Step. The
 * chained calls write at cursor_, the frame where the next action goes, after raising it to now_
 * so that nothing is scheduled in the past. Press, Click and the other complete gestures leave the
 * cursor one frame after their release, so gestures in a row do not overlap.
 */
#include "engine/input/InputScript.h"

#include <algorithm>

namespace engine {

namespace {
using T = InputEvent::Type;
}

// With frames 3, 5, 8 a new event for 5 goes before the 8, behind the 5 already there. The
// gestures rely on this to keep, say, a move ahead of its button down.
void InputScript::At(std::int64_t frame, const InputEvent& event) {
    // Kept sorted by frame, stable for events of one frame.
    auto it = std::ranges::upper_bound(timeline_, frame, {}, &Timed::frame);
    timeline_.insert(it, {frame, event});
}

// Leaves the cursor in place, so several events in a row share a frame until Wait or a gesture
// moves on.
InputScript& InputScript::Event(const InputEvent& event) {
    cursor_ = std::max(cursor_, now_);
    At(cursor_, event);
    return *this;
}

// Does not touch the cursor. A frame already past is raised to now_, so the next Step sends it.
InputScript& InputScript::EventAt(std::int64_t frame, const InputEvent& event) {
    At(std::max(frame, now_), event);
    return *this;
}

// With frames 0 the key goes down and up within one frame, in that order.
InputScript& InputScript::Press(Key key, int frames) {
    cursor_ = std::max(cursor_, now_);
    At(cursor_, InputEvent::KeyDownEvent(key));
    cursor_ += std::max(frames, 0);
    At(cursor_, InputEvent::KeyUpEvent(key));
    ++cursor_;
    return *this;
}

// Schedules no release: the key stays down until Release, at least one frame later if that follows
// at once.
InputScript& InputScript::Hold(Key key, int frames) {
    cursor_ = std::max(cursor_, now_);
    At(cursor_, InputEvent::KeyDownEvent(key));
    cursor_ += std::max(frames, 1);
    return *this;
}

InputScript& InputScript::Release(Key key) {
    return Event(InputEvent::KeyUpEvent(key));
}

InputScript& InputScript::Click(ScreenPoint at, int frames) {
    cursor_ = std::max(cursor_, now_);
    At(cursor_, InputEvent::Mouse(T::MouseMove, at));
    At(cursor_, InputEvent::Mouse(T::MouseButtonDown, at));
    cursor_ += std::max(frames, 0);
    At(cursor_, InputEvent::Mouse(T::MouseButtonUp, at));
    ++cursor_;
    return *this;
}

InputScript& InputScript::TapAt(float x, float y, int frames) {
    cursor_ = std::max(cursor_, now_);
    At(cursor_, InputEvent::Finger(T::TouchDown, 0, {x, y}));
    cursor_ += std::max(frames, 0);
    At(cursor_, InputEvent::Finger(T::TouchUp, 0, {x, y}));
    ++cursor_;
    return *this;
}

InputScript& InputScript::Swipe(ScreenPoint from, ScreenPoint to, int frames, int finger) {
    cursor_ = std::max(cursor_, now_);
    // At least one step, so that a move reaches the end point before the release.
    frames = std::max(frames, 1);
    At(cursor_, InputEvent::Finger(T::TouchDown, finger, from));
    for (int i = 1; i <= frames; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(frames);
        const ScreenPoint p{from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f};
        At(cursor_ + i, InputEvent::Finger(T::TouchMove, finger, p));
    }
    cursor_ += frames;
    At(cursor_, InputEvent::Finger(T::TouchUp, finger, to));
    ++cursor_;
    return *this;
}

InputScript& InputScript::Drag(ScreenPoint from, ScreenPoint to, int frames) {
    cursor_ = std::max(cursor_, now_);
    frames = std::max(frames, 1);
    // Brings the pointer to the start before the button goes down there.
    At(cursor_, InputEvent::Mouse(T::MouseMove, from));
    At(cursor_, InputEvent::Mouse(T::MouseButtonDown, from));
    for (int i = 1; i <= frames; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(frames);
        const ScreenPoint p{from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f};
        At(cursor_ + i, InputEvent::Mouse(T::MouseMove, p));
    }
    cursor_ += frames;
    At(cursor_, InputEvent::Mouse(T::MouseButtonUp, to));
    ++cursor_;
    return *this;
}

InputScript& InputScript::TouchDown(int finger, ScreenPoint at) {
    return Event(InputEvent::Finger(T::TouchDown, finger, at));
}

InputScript& InputScript::TouchUp(int finger, ScreenPoint at) {
    return Event(InputEvent::Finger(T::TouchUp, finger, at));
}

// Adds pad 0 ahead of its first button or axis event, on the same frame, and once until Clear.
void InputScript::EnsurePad() {
    if (!padConnected_) {
        padConnected_ = true;
        At(std::max(cursor_, now_), InputEvent::Pad(T::GamepadAdded, 0));
    }
}

InputScript& InputScript::PressPad(GamepadButton button, int frames) {
    EnsurePad();
    cursor_ = std::max(cursor_, now_);
    At(cursor_, InputEvent::PadButton(T::GamepadButtonDown, 0, button));
    cursor_ += std::max(frames, 0);
    At(cursor_, InputEvent::PadButton(T::GamepadButtonUp, 0, button));
    ++cursor_;
    return *this;
}

// The return to 0 falls on the cursor's new frame, so a StickAxis that follows at once sets its
// value after that reset.
InputScript& InputScript::StickAxis(GamepadAxis axis, float value, int frames) {
    EnsurePad();
    cursor_ = std::max(cursor_, now_);
    At(cursor_, InputEvent::PadAxis(0, axis, value));
    cursor_ += std::max(frames, 1);
    At(cursor_, InputEvent::PadAxis(0, axis, 0.0f));
    return *this;
}

InputScript& InputScript::Wait(int frames) {
    cursor_ = std::max(cursor_, now_) + std::max(frames, 0);
    return *this;
}

// Takes everything up to and including now_, then advances. Called once per frame.
void InputScript::Step() {
    auto end = std::ranges::upper_bound(timeline_, now_, {}, &Timed::frame);
    for (auto it = timeline_.begin(); it != end; ++it) {
        state_.Push(it->event);
    }
    timeline_.erase(timeline_.begin(), end);
    ++now_;
}

// A trailing Wait adds no event and so does not delay this.
bool InputScript::Done() const {
    return timeline_.empty();
}

// Drops what is not yet sent, releases included; what Step already pushed stays in state_. The
// frame count goes on, and the next pad call adds pad 0 again.
void InputScript::Clear() {
    timeline_.clear();
    cursor_ = now_;
    padConnected_ = false;
}

} // namespace engine
