/*
 * Turns mouse and touch input into pointer events for the objects of the UI. Update feeds the
 * mouse or each finger to Process, which finds the graphic under the pointer with Raycast, updates
 * the hover list and then handles press, drag and release. What must last between frames is kept
 * per pointer id in pointers_, with weak references, since handlers may destroy objects. One
 * object at a time is selected, and a press changes the selection.
 */
#include "engine/ui/EventSystem.h"

#include "engine/context/EngineContext.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTree.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int MOUSE = -1;

// Activity is tested right before each call, so a handler that an earlier one switched off is no
// longer called.
template <class F>
void ForHandlers(GameObject& object, F&& f) {
    // Copy first: a handler may add or remove components.
    std::vector<Component*> components;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        components.push_back(&object.ComponentAt(i));
    for (Component* c : components)
        if (auto* h = dynamic_cast<PointerHandler*>(c); h && c->ActiveAndEnabled())
            f(*h);
}

// The nearest object from `object` upwards with a handler that takes presses (or drags).
GameObject* Target(GameObject* object, bool drag) {
    for (GameObject* o = object; o; o = o->Parent()) {
        for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
            Component& c = o->ComponentAt(i);
            auto* h = dynamic_cast<PointerHandler*>(&c);
            // A disabled handler does not stop the search; another component or a parent can still
            // take the press or drag.
            if (h && c.ActiveAndEnabled() && (drag ? h->TakesDrag() : h->TakesPress()))
                return o;
        }
    }
    return nullptr;
}

GameObject* PressTarget(GameObject* object) {
    return Target(object, false);
}

bool Contains(const std::vector<Weak<GameObject>>& list, const GameObject* object) {
    return std::any_of(list.begin(), list.end(),
                       [&](const Weak<GameObject>& w) { return w.Get() == object; });
}

} // namespace

std::vector<EventSystem*>& EventSystem::Live() {
    // The enabled ones of the current engine context's scenes.
    struct LiveList {
        std::vector<EventSystem*> list;
    };
    return EngineContext::Current().State().Get<LiveList>().list;
}

// The system that was enabled first stays current until it is disabled, then the next in the list
// takes over. Null when none is enabled.
EventSystem* EventSystem::Current() {
    return Live().empty() ? nullptr : Live().front();
}

void EventSystem::OnEnable() {
    Live().push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Live(), this);
    // Nothing stays hovered or pressed by a system that stopped watching.
    PointerEvent event;
    // These events carry just the pointer id; the other members keep their defaults.
    for (auto& [id, state] : pointers_) {
        event.pointerId = id;
        for (auto& w : state.hovered)
            if (GameObject* o = w.Get())
                ForHandlers(*o, [&](PointerHandler& h) { h.OnPointerExit(event); });
        if (GameObject* o = state.pressed.Get())
            ForHandlers(*o, [&](PointerHandler& h) { h.OnPointerUp(event); });
    }
    pointers_.clear();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* old = selected_.Get();
    if (old == object)
        return;
    // Stored before the handlers run, so a handler that selects the same object again returns at
    // once instead of recursing.
    selected_ = Weak<GameObject>(object);
    if (old)
        ForHandlers(*old, [](PointerHandler& h) { h.OnDeselect(); });
    if (object)
        ForHandlers(*object, [](PointerHandler& h) { h.OnSelect(); });
}

// Goes from the topmost canvas and item down, the reverse of the drawing order, and returns the
// first graphic that contains the point. Null when the point hits nothing.
Graphic* EventSystem::Raycast(Vector2 point) {
    auto canvases = Canvas::InDrawingOrder();
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        const auto items = CollectUi(**c);
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            // Such a graphic lets the pointer through to whatever lies beneath it.
            if (!it->graphic->raycastTarget)
                continue;
            // The clipped part of a graphic can't be hit, even though its own rectangle contains
            // the point.
            if (it->clip && !it->clip->Contains(point.x, point.y))
                continue;
            if (it->frame.Screen().Contains(point.x, point.y))
                return it->graphic;
        }
    }
    return nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    if (pointerId == MOUSE) {
        const ScreenPoint p = Input::MousePosition();
        return Raycast({p.x, p.y}) != nullptr;
    }
    // A finger id that is not touching at the moment gives false.
    for (int i = 0; i < Input::TouchCount(); ++i) {
        const Touch t = Input::GetTouch(i);
        if (t.fingerId == pointerId)
            return Raycast({t.position.x, t.position.y}) != nullptr;
    }
    return false;
}

// Does not touch the hover lists, so UpdateHover knows nothing of this enter and the caller has to
// send the matching exit.
void EventSystem::SendPointerEnter(GameObject& object) {
    PointerEvent event;
    ForHandlers(object, [&](PointerHandler& h) { h.OnPointerEnter(event); });
}

void EventSystem::SendPointerExit(GameObject& object) {
    PointerEvent event;
    ForHandlers(object, [&](PointerHandler& h) { h.OnPointerExit(event); });
}

void EventSystem::Update() {
    if (Input::TouchCount() > 0) {
        // The first finger is also reported as the mouse; fingers are handled on their own.
        if (pointers_.count(MOUSE))
            Process(MOUSE, {}, false, false, false, false);
        for (int i = 0; i < Input::TouchCount(); ++i) {
            const Touch t = Input::GetTouch(i);
            // An ended finger is still processed as present, so that its release can hit the
            // pressed object and count as a click.
            const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            Process(t.fingerId, {t.position.x, t.position.y}, t.phase == TouchPhase::Began, ended,
                    !ended, true);
        }
        // Fingers that are gone without an end this frame.
        std::vector<int> gone;
        // Ids are collected first because Process erases the entry of a pointer that is gone,
        // which must not happen inside this loop.
        for (const auto& [id, state] : pointers_) {
            bool present = id == MOUSE;
            for (int i = 0; i < Input::TouchCount() && !present; ++i)
                present = Input::GetTouch(i).fingerId == id;
            if (!present)
                gone.push_back(id);
        }
        // The last known position makes the delta zero, and with present false nothing is hit: the
        // pressed object gets its pointer up but no click.
        for (int id : gone)
            Process(id, pointers_[id].position, false, true, false, false);
        return;
    }
    // With no touches left, finger entries that remain are ended in the same way before the mouse
    // is handled.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (it->first != MOUSE) {
            const int id = it->first;
            // Step on first, as Process erases the entry the iterator stands on.
            ++it;
            Process(id, pointers_[id].position, false, true, false, false);
        } else {
            ++it;
        }
    }
    const ScreenPoint p = Input::MousePosition();
    Process(MOUSE, {p.x, p.y}, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0),
            Input::GetMouseButton(0), true);
}

// Compares the chain from the hit object up to its root with the previous one, and sends events
// just for the difference. Moving from A to its sibling B under P turns [A, P] into [B, P]: A gets
// an exit, B an enter, and P nothing.
void EventSystem::UpdateHover(PointerState& state, const PointerEvent& event, GameObject* hit) {
    std::vector<Weak<GameObject>> now;
    for (GameObject* o = hit; o; o = o->Parent())
        now.emplace_back(o);
    const auto before = state.hovered;
    // Stored before any handler runs. The loops below walk local lists of weak references, so
    // objects destroyed by a handler are skipped.
    state.hovered = now;
    for (const auto& w : before)
        if (GameObject* o = w.Get(); o && !Contains(now, o))
            ForHandlers(*o, [&](PointerHandler& h) { h.OnPointerExit(event); });
    // Enter the outermost first, as the pointer crosses the parents' edges before the child's.
    for (auto it = now.rbegin(); it != now.rend(); ++it)
        if (GameObject* o = it->Get(); o && !Contains(before, o))
            ForHandlers(*o, [&](PointerHandler& h) { h.OnPointerEnter(event); });
}

// Advances one pointer by one frame. Hover comes first, then press or drag, then release, so a
// press and release in the same frame still give down, up and click in that order. With present
// false the pointer hits nothing and its entry is removed at the end.
void EventSystem::Process(int pointerId, Vector2 position, bool pressedNow, bool releasedNow,
                          bool held, bool present) {
    PointerState& state = pointers_[pointerId];
    PointerEvent event;
    event.pointerId = pointerId;
    event.position = position;
    // Must be taken before state.position is overwritten below.
    event.delta = position - state.position;
    event.pressPosition = state.pressPosition;
    const bool moved = event.delta.x != 0.0f || event.delta.y != 0.0f;
    state.position = position;

    Graphic* graphic = present ? Raycast(position) : nullptr;
    GameObject* hit = graphic ? &graphic->Object() : nullptr;
    // A finger only hovers while it touches; the mouse always does.
    UpdateHover(state, event, (pointerId == MOUSE || held || pressedNow) ? hit : nullptr);

    if (pressedNow) {
        state.down = true;
        state.pressPosition = position;
        event.pressPosition = position;
        // Press and drag targets are looked up separately: a button inside a scroll view can take
        // the press while the scroll view takes the drag.
        GameObject* target = PressTarget(hit);
        state.pressed = Weak<GameObject>(target);
        state.dragged = Weak<GameObject>(Target(hit, true));
        state.draggedAway = false;
        // A press on anything without a Selectable, or on nothing, clears the selection.
        GameObject* selectable = nullptr;
        if (target && target->GetComponent<Selectable>())
            selectable = target;
        SetSelectedGameObject(selectable);
        if (target)
            ForHandlers(*target, [&](PointerHandler& h) { h.OnPointerDown(event); });
    } else if (state.down && held && moved) {
        if (GameObject* target = state.dragged.Get()) {
            // Once a drag has gone to an object other than the pressed one, the press can't become
            // a click any more, even if the pointer returns. Dragging a list by one of its buttons
            // thus scrolls without clicking.
            state.draggedAway = state.draggedAway || target != state.pressed.Get();
            ForHandlers(*target, [&](PointerHandler& h) { h.OnDrag(event); });
        }
    }

    if (releasedNow && state.down) {
        state.down = false;
        GameObject* target = state.pressed.Get();
        // Cleared before the handlers run; the local target carries the object through up and
        // click.
        state.pressed.Reset();
        state.dragged.Reset();
        if (target) {
            ForHandlers(*target, [&](PointerHandler& h) { h.OnPointerUp(event); });
            // A click needs the release to resolve to the same object as the press. Leaving a
            // button and letting go elsewhere gives just the pointer up.
            if (PressTarget(hit) == target && !state.draggedAway)
                ForHandlers(*target, [&](PointerHandler& h) { h.OnPointerClick(event); });
        }
    }
    // Lifted fingers and vanished pointers get their exits and lose their entry. The mouse keeps
    // its entry, as it goes on hovering after a release. The erase has to stay last, because state
    // refers into pointers_.
    if (!present || (pointerId != MOUSE && releasedNow)) {
        UpdateHover(state, event, nullptr);
        pointers_.erase(pointerId);
    }
}

} // namespace engine
