#pragma once

#include "engine/core/Weak.h"
#include "engine/routine/Routine.h"

#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// A piece of behaviour on a GameObject. The object owns its components; a component lives from
// its AddComponent (or its scene's load) until the end of the frame in which it or its object
// was destroyed, or until its scene unloads.
//
// The moments, in this order and never skipped for a component that was woken. Each is called
// by the engine only; override the ones you need (they may be public or protected).
class Component : public Tracked {
public:
    virtual ~Component();

    // Created. Runs once, when the component first exists on an object that is active in the
    // hierarchy: at once for AddComponent on an active object; after every object and field of
    // its scene or template is in place for loaded data (so references set from data may be
    // read); when the object is first activated otherwise. Other objects may be found here;
    // their own Awake may not have run yet.
    virtual void Awake() {}
    // Enabled. Right after Awake, and each time the component becomes enabled and its object
    // active in the hierarchy again. Subscribe to events here or in Start.
    virtual void OnEnable() {}
    // Started. Once, at the beginning of the first frame in which the component is enabled and
    // active, before its first Update. Every component of the scene has been woken by then.
    virtual void Start() {}
    // Every frame while enabled and active, in hierarchy order (scenes in load order, objects
    // depth first, parents before children, components in the order they were added). Read
    // time from engine::Time only. Destroy, SetActive and AddComponent are all allowed here.
    virtual void Update() {}
    // Disabled. When the component is disabled or its object leaves the active hierarchy, and
    // before OnDestroy if it was enabled.
    virtual void OnDisable() {}
    // Destroyed. Once, at the end of the frame in which it or its object was destroyed, or when
    // its scene unloads. Unsubscribe here. Its routines are stopped right after.
    virtual void OnDestroy() {}

    GameObject& Object() const { return *object_; }
    Transform& GetTransform() const;

    // The component's own switch. Enabled() is true even while the object is inactive.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy: what Update needs.
    bool ActiveAndEnabled() const;
    // True from Destroy until the end of the frame.
    bool IsDestroying() const { return destroying_; }

    // The routine starts at once and runs up to its first co_await. It belongs to this
    // component: it is stopped when the component is destroyed. It only advances while the
    // object is active in the hierarchy.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool HasRoutines() const { return !routines_.empty(); }

    // The registered type name ("SpriteRenderer"), or empty for a type that is not registered.
    std::string_view TypeName() const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class ComponentLifecycle;

    GameObject* object_ = nullptr; // the owner; set before Awake, valid for the whole life
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false; // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool destroying_ = false;
    bool destroyed_ = false; // OnDestroy ran
    RoutineId nextRoutine_ = 1;
    // The routine being resumed right now: stopping it from inside itself only marks it, and the
    // routine pass frees it once it has suspended.
    RoutineId running_ = 0;
    bool stopRunning_ = false;
    std::vector<std::pair<RoutineId, Routine>> routines_;
};

} // namespace engine
