/*
 * Runs the callbacks of components in order: Awake, OnEnable, Start, Update, then OnDisable and
 * OnDestroy. Flags on the component see to it that Awake, Start and OnDestroy run once and that
 * OnEnable and OnDisable alternate. RefreshSubtree applies a change of active state to a tree,
 * while StartPending, UpdateAll and TickRoutines walk the active components of the open scenes.
 * Destruction has two steps: MarkForDestroy queues, and SweepDestroyed calls Finish and frees. The
 * queues, the start flag and the routine count belong to the current engine context.
 */
#include "core/ComponentLifecycle.h"

#include "engine/context/EngineContext.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "scene/OpenScenes.h"

#include <algorithm>
#include <exception>
#include <string>

namespace engine {

namespace {

// A throwing callback is logged and swallowed, so that one component does not end the pass for the
// rest.
template <class Call>
void Guarded(Component& component, const char* moment, Call call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string(moment) + " of a component on '" + component.Object().Name() +
                   "' threw: " + e.what());
    } catch (...) {
        Log::Error(std::string(moment) + " of a component on '" + component.Object().Name() +
                   "' threw");
    }
}

struct Pending {
    std::vector<Weak<GameObject>> objects;
    std::vector<Weak<Component>> components;
};
// The frame bookkeeping of one engine context: what waits for destruction, whether any
// component may be ready to start, and how many routines are alive.
struct LifecycleState {
    Pending pending;
    // Set whenever a component may have become ready to start, so that frames in which
    // nothing new woke skip the Start pass.
    bool startsPending = false;
    long liveRoutines = 0;
};
LifecycleState& Lifecycle() {
    return EngineContext::Current().State().Get<LifecycleState>();
}

Pending& PendingDestruction() {
    return Lifecycle().pending;
}

void CollectSubtree(GameObject& object, std::vector<Component*>& out, bool activeOnly) {
    // An inactive object hides its whole subtree. Enabled flags are left to the callers.
    if (activeOnly && !object.ActiveSelf()) {
        return;
    }
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        out.push_back(&object.ComponentAt(i));
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        CollectSubtree(object.Child(i), out, activeOnly);
    }
}

bool& StartsPending() {
    return Lifecycle().startsPending;
}

std::vector<Weak<GameObject>> ChildrenOf(const GameObject& object) {
    std::vector<Weak<GameObject>> children;
    children.reserve(object.ChildCount());
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        children.emplace_back(&object.Child(i));
    }
    return children;
}

std::vector<Component*>& Scratch() {
    static std::vector<Component*> scratch;
    return scratch;
}

} // namespace

void ComponentLifecycle::Wake(Component& c) {
    if (c.destroyed_ || c.destroying_) {
        return;
    }
    if (!c.awoken_) {
        // Set before the call so that a nested Wake does not run Awake twice.
        c.awoken_ = true;
        Guarded(c, "Awake", [&] { c.Awake(); });
    }
    // Asked again after Awake, which may have disabled or destroyed the component or deactivated
    // its object.
    if (!c.enableCalled_ && c.enabled_ && !c.destroyed_ && c.object_->ActiveInHierarchy()) {
        c.enableCalled_ = true;
        // A component that has started and is only enabled again needs no Start pass.
        StartsPending() = StartsPending() || !c.started_;
        Guarded(c, "OnEnable", [&] { c.OnEnable(); });
    }
}

void ComponentLifecycle::Disable(Component& c) {
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        Guarded(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void ComponentLifecycle::Finish(Component& c) {
    Disable(c);
    // OnDestroy is only for components that had Awake. destroyed_ is set before the call, so a
    // second Finish skips it and StartRoutine refuses new work.
    if (c.awoken_ && !c.destroyed_) {
        c.destroyed_ = true;
        Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
    }
    c.destroyed_ = true;
    // Comes last, to take routines that OnDisable may have started as well.
    c.StopAllRoutines();
}

void ComponentLifecycle::RefreshSubtree(GameObject& object) {
    // Objects and components may be added while the moments run: walk by index and re-read.
    bool active = object.ActiveInHierarchy();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& c = object.ComponentAt(i);
        if (active) {
            Wake(c);
        } else {
            Disable(c);
        }
    }
    // A snapshot: the moments may reparent or reorder children while this walks them.
    for (const Weak<GameObject>& weak : ChildrenOf(object)) {
        GameObject* child = weak.Get();
        // A child moved elsewhere is no longer this walk's concern, and one that is itself
        // inactive stays asleep whatever its parent does.
        if (child != nullptr && child->Parent() == &object && child->ActiveSelf()) {
            RefreshSubtree(*child);
        }
    }
}

void ComponentLifecycle::FinishSubtree(GameObject& object) {
    // Marked first, so that MarkForDestroy called from a callback does not queue the object again.
    object.destroying_ = true;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Finish(object.ComponentAt(i));
    }
    for (const Weak<GameObject>& weak : ChildrenOf(object)) {
        if (GameObject* child = weak.Get()) {
            FinishSubtree(*child);
        }
    }
}

void ComponentLifecycle::CollectActive(std::vector<Component*>& out) {
    out.clear();
    for (Scene* scene : AllOpenScenes()) {
        for (std::size_t i = 0; i < scene->RootCount(); ++i) {
            CollectSubtree(scene->Root(i), out, true);
        }
    }
}

void ComponentLifecycle::StartPending() {
    if (!StartsPending()) {
        return;
    }
    // Cleared before the pass: a Wake inside some Start sets it again, and the components it woke
    // start on the next call.
    StartsPending() = false;
    auto& all = Scratch();
    CollectActive(all);
    auto snapshot = all; // Start may load objects that reuse the scratch list
    for (Component* c : snapshot) {
        if (!c->started_ && c->awoken_ && c->ActiveAndEnabled() && !c->destroying_) {
            c->started_ = true;
            Guarded(*c, "Start", [&] { c->Start(); });
        }
    }
}

void ComponentLifecycle::UpdateAll() {
    auto& all = Scratch();
    CollectActive(all);
    // Components stay in memory until the sweep at the end of the frame, so the list stays
    // valid whatever Update does; the checks below see changes made earlier in the frame.
    for (std::size_t i = 0; i < all.size(); ++i) {
        Component* c = all[i];
        if (c->started_ && c->ActiveAndEnabled() && !c->destroying_) {
            Guarded(*c, "Update", [&] { c->Update(); });
        }
    }
}

long& ComponentLifecycle::LiveRoutines() {
    return Lifecycle().liveRoutines;
}

void ComponentLifecycle::TickRoutines() {
    if (LiveRoutines() <= 0) {
        return;
    }
    std::vector<Component*> all;
    CollectActive(all);
    for (Component* c : all) {
        // enabled_ is not tested: routines go on while a component is disabled, but pause while
        // its object is inactive.
        if (c->routines_.empty() || c->destroyed_ || !c->object_->ActiveInHierarchy()) {
            continue;
        }
        // Routines started during this pass wait for the next frame: tick the ones present now,
        // by id, since a routine may stop others of its component.
        std::vector<RoutineId> ids;
        for (const auto& entry : c->routines_) {
            ids.push_back(entry.first);
        }
        for (RoutineId id : ids) {
            // Looked up afresh for each id: if routine 1 stops routine 2, the search for 2 fails
            // and 3 is ticked next.
            auto it = std::find_if(c->routines_.begin(), c->routines_.end(),
                                   [id](const auto& e) { return e.first == id; });
            if (it == c->routines_.end()) {
                continue;
            }
            bool running = true;
            // StopRoutine compares with running_ and, on a match, only sets stopRunning_ for the
            // code after Tick to act on.
            c->running_ = id;
            c->stopRunning_ = false;
            Routine* routine = &it->second;
            Guarded(*c, "A routine", [&] { running = routine->Tick(); });
            // Must be cleared before StopRoutine below, which would otherwise only set the flag
            // again.
            c->running_ = 0;
            if (!running || c->stopRunning_) {
                c->stopRunning_ = false;
                c->StopRoutine(id);
            }
            // The routine may have finished its own component, and Finish has then stopped the
            // other routines too.
            if (c->destroyed_) {
                break;
            }
        }
    }
}

void ComponentLifecycle::MarkForDestroy(GameObject& object) {
    // The flag lets an object be queued only once; it stays in memory until SweepDestroyed.
    if (object.destroying_) {
        return;
    }
    object.destroying_ = true;
    PendingDestruction().objects.emplace_back(&object);
}

void ComponentLifecycle::MarkForDestroy(Component& component) {
    if (component.destroying_) {
        return;
    }
    component.destroying_ = true;
    PendingDestruction().components.emplace_back(&component);
}

void ComponentLifecycle::SweepDestroyed() {
    Pending& pending = PendingDestruction();
    // OnDestroy may destroy more; bounded so that a component re-destroying itself cannot hang.
    for (int round = 0; round < 16 && (!pending.objects.empty() || !pending.components.empty());
         ++round) {
        // Taken out of the queue, so whatever the callbacks destroy lands in the next round. After
        // 16 rounds the rest waits for the next sweep.
        auto components = std::move(pending.components);
        auto objects = std::move(pending.objects);
        pending.components.clear();
        pending.objects.clear();
        for (auto& weak : components) {
            Component* c = weak.Get();
            if (c == nullptr) {
                continue;
            }
            Finish(*c);
            GameObject& owner = c->Object();
            auto& list = owner.components_;
            auto it = std::find_if(list.begin(), list.end(),
                                   [c](const auto& owned) { return owned.get() == c; });
            if (it != list.end()) {
                // Moved out before the erase, so that its destructor runs when the list is whole
                // again.
                auto dying = std::move(*it);
                list.erase(it);
            }
        }
        for (auto& weak : objects) {
            GameObject* o = weak.Get();
            if (o == nullptr) {
                continue;
            }
            FinishSubtree(*o);
            std::unique_ptr<GameObject> dying;
            if (GameObject* parent = o->Parent()) {
                auto& siblings = parent->children_;
                auto it = std::find_if(siblings.begin(), siblings.end(),
                                       [o](const auto& owned) { return owned.get() == o; });
                if (it != siblings.end()) {
                    dying = std::move(*it);
                    siblings.erase(it);
                }
            } else {
                // Roots are owned by their scene, other objects by their parent's children_. dying
                // frees the object at the end of the iteration, together with the children it
                // still owns.
                dying = o->OwnerScene().TakeRoot(*o);
            }
        }
    }
}

void ComponentLifecycle::ClearPending() {
    // Only the requests are dropped; no callbacks run and nothing queued is freed.
    PendingDestruction().objects.clear();
    PendingDestruction().components.clear();
}

} // namespace engine
