#pragma once

#include <vector>

namespace engine {

class Component;
class GameObject;
class Scene;

// The engine's side of the component moments: when each one runs, and the frame's passes over
// the hierarchy. Every callback into game code goes through here so that a throwing component
// is logged instead of taking the game down.
class ComponentLifecycle {
public:
    // Awake if not yet, then OnEnable if the component is now live.
    static void Wake(Component& component);
    static void Disable(Component& component);
    // OnDisable if needed, OnDestroy once (for woken components), routines stopped.
    static void Finish(Component& component);

    // After an activation change at `object`: wake or disable the subtree's components.
    static void RefreshSubtree(GameObject& object);
    // Finish every component of the subtree, parents first.
    static void FinishSubtree(GameObject& object);

    // The frame's passes, in hierarchy order over every open scene.
    static void StartPending();
    static void UpdateAll();
    static void TickRoutines();
    // Frees what Destroy marked during the frame.
    static void SweepDestroyed();

    static void MarkForDestroy(GameObject& object);
    static void MarkForDestroy(Component& component);
    // Forget pending destructions (the harness between tests).
    static void ClearPending();

    // Routines alive on all components; the routine pass is skipped while there are none.
    static long& LiveRoutines();

    // Every component of the open scenes in hierarchy order, of active objects only.
    static void CollectActive(std::vector<Component*>& out);

    // To be called on every change to what CollectActive would give, or to which of those
    // components Update: an object or component added, removed or moved, an object
    // (de)activated, a scene opened or closed, a component enabled, disabled, started or
    // destroyed. The frame passes keep their lists between frames and walk the hierarchy
    // again only after a change.
    static void HierarchyChanged();
    // Started, enabled and not being destroyed: Update runs when its object is active too.
    static bool Updatable(const Component& component);
};

} // namespace engine
