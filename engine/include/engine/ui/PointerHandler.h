#pragma once

#include "engine/core/Vector2.h"

namespace engine {

// One pointer as the event system reports it: the mouse (id -1) or a finger (its id).
struct PointerEvent {
    int pointerId = -1;
    Vector2 position;      // output pixels, y down
    Vector2 pressPosition; // where the press began
    Vector2 delta;         // movement since the last event of this pointer
};

// The notifications the event system delivers to the components of an object: pointer entered
// or left its rectangle (or a child's), pressed on it, released, clicked (pressed and released
// on it), dragged after pressing on it; and selection moving to or from it. A component takes
// part by deriving from this next to Component.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    // Whether a press on this object (or a child without a handler of its own) is taken here.
    virtual bool TakesPress() const { return true; }
    // Whether drags that start on this object or its children come here (sliders, scrollbars,
    // scroll views); a button inside a scroll view lets the view take the drag.
    virtual bool TakesDrag() const { return false; }
};

} // namespace engine
