#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/core/Weak.h"
#include "engine/ui/PointerHandler.h"

#include <map>
#include <vector>

namespace engine {

class Graphic;

// The UI's current selection and its pointer handling. Every frame it reads the mouse (or, while
// fingers touch, each finger) from engine::Input, finds the topmost UI graphic that catches the
// pointer, and delivers enter/exit, down/up/click and drag to the objects concerned: enter and
// exit go to the hit object and every ancestor; presses go to the nearest object, from the hit
// one upwards, whose handler takes presses, and drags to the nearest whose handler takes drags.
// A press also selects its object when it has a Selectable, and clears the selection otherwise.
class EventSystem : public Component {
public:
    // The first enabled event system, or null.
    static EventSystem* Current();

    GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
    // Deselects the old object and selects the new one (null clears); nothing when unchanged.
    void SetSelectedGameObject(GameObject* object);

    // Whether the mouse (-1) or the finger with this id is over a UI graphic that catches the
    // pointer, at its position now. False for a finger that is not touching.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // The topmost graphic catching the pointer at this point, over every canvas; null for none.
    static Graphic* Raycast(Vector2 point);

    // Delivers to every PointerHandler component of `object` (the widgets' own highlight).
    static void SendPointerEnter(GameObject& object);
    static void SendPointerExit(GameObject& object);

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct PointerState {
        Vector2 position;
        Vector2 pressPosition;
        std::vector<Weak<GameObject>> hovered; // hit object and its ancestors
        Weak<GameObject> pressed;
        Weak<GameObject> dragged;
        bool draggedAway = false; // a drag went to another object: the press clicks nothing
        bool down = false;
    };

    void Process(int pointerId, Vector2 position, bool pressedNow, bool releasedNow, bool held,
                 bool present);
    void UpdateHover(PointerState& state, const PointerEvent& event, GameObject* hit);

    static std::vector<EventSystem*>& Live();
    Weak<GameObject> selected_;
    std::map<int, PointerState> pointers_;
};

} // namespace engine
