#include "core/ComponentLifecycle.h"

#include "engine/context/EngineContext.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "scene/OpenScenes.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>

namespace engine {

namespace {

// Logs the exception being handled, thrown from `moment` of `component`. Call it from a catch.
void LogThrown(Component& component, const char* moment) {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string(moment) + " of a component on '" + component.Object().Name() +
                   "' threw: " + e.what());
    } catch (...) {
        Log::Error(std::string(moment) + " of a component on '" + component.Object().Name() +
                   "' threw");
    }
}

template <class Call>
void Guarded(Component& component, const char* moment, Call call) {
    try {
        call();
    } catch (...) {
        LogThrown(component, moment);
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
    // The frame's lists as of `version` being `listedAt`: `active`, every component of the
    // open scenes' active objects in hierarchy order (what CollectActive gives); `updating`,
    // those of them that were started, enabled and not being destroyed, with each one's place
    // in `active` in `updatingAt`. Every change that could alter either list moves `version`
    // on (the hierarchy, an object's activation, a component's enabling, Start, Destroy), and
    // a pass that finds the two apart lists again. So a frame in which nothing changed walks
    // one flat list and checks nothing per component.
    std::vector<Component*> active;
    std::vector<Component*> updating;
    std::vector<std::uint32_t> updatingAt;
    std::uint64_t version = 1;
    std::uint64_t listedAt = 0;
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

// Brings the frame's lists up to date with the hierarchy.
void Listed(LifecycleState& state) {
    if (state.listedAt == state.version) {
        return;
    }
    ComponentLifecycle::CollectActive(state.active);
    state.updating.clear();
    state.updatingAt.clear();
    for (std::size_t i = 0; i < state.active.size(); ++i) {
        if (ComponentLifecycle::Updatable(*state.active[i])) {
            state.updating.push_back(state.active[i]);
            state.updatingAt.push_back(static_cast<std::uint32_t>(i));
        }
    }
    state.listedAt = state.version;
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
    if (c.awoken_ && !c.destroyed_) {
        c.destroyed_ = true;
        Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
    }
    c.destroyed_ = true;
    HierarchyChanged(); // no longer updated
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

void ComponentLifecycle::HierarchyChanged() {
    ++Lifecycle().version;
}

void ComponentLifecycle::StartPending() {
    if (!StartsPending()) {
        return;
    }
    StartsPending() = false;
    LifecycleState& state = Lifecycle();
    Listed(state);
    // A copy: Start may add objects, and the lists may be made again meanwhile.
    const std::vector<Component*> snapshot = state.active;
    for (Component* c : snapshot) {
        if (!c->started_ && c->awoken_ && c->ActiveAndEnabled() && !c->destroying_) {
            c->started_ = true;
            HierarchyChanged(); // one more to update
            Guarded(*c, "Start", [&] { c->Start(); });
        }
    }
}

bool ComponentLifecycle::Updatable(const Component& c) {
    return c.started_ && c.enabled_ && !c.destroying_ && !c.destroyed_;
}

void ComponentLifecycle::UpdateAll() {
    LifecycleState& state = Lifecycle();
    Listed(state);
    const std::uint64_t listedAt = state.listedAt;
    // While nothing changes, the components listed as updating are exactly those to update, in
    // order: call them straight. Components stay in memory until the sweep at the end of the
    // frame, so the lists stay valid whatever Update does; objects added meanwhile are not in
    // them and wait for the next frame.
    // The lists are made again only after `version` moves, and the walk stops as soon as it
    // does, so their storage may be held across the calls.
    Component* const* const first = state.updating.data();
    Component* const* const end = first + state.updating.size();
    Component* const* next = first;
    while (next != end) {
        Component* c = *next++;
        try {
            c->Update();
        } catch (...) {
            LogThrown(*c, "Update");
        }
        if (state.version != listedAt) {
            break;
        }
    }
    if (state.version == listedAt) {
        return;
    }
    const auto k = static_cast<std::size_t>(next - first);
    // An Update changed something: from the component after it, take every active one and
    // check it as it comes, since an earlier Update may have enabled, disabled, destroyed or
    // deactivated it.
    const std::vector<Component*>& all = state.active;
    for (std::size_t i = k == 0 ? 0 : state.updatingAt[k - 1] + 1; i < all.size(); ++i) {
        Component* c = all[i];
        if (c->started_ && c->ActiveAndEnabled() && !c->destroying_) {
            try {
                c->Update();
            } catch (...) {
                LogThrown(*c, "Update");
            }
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
    LifecycleState& state = Lifecycle();
    Listed(state);
    const std::vector<Component*> all = state.active; // a copy, as for Start
    for (Component* c : all) {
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
            auto it = std::find_if(c->routines_.begin(), c->routines_.end(),
                                   [id](const auto& e) { return e.first == id; });
            if (it == c->routines_.end()) {
                continue;
            }
            bool running = true;
            c->running_ = id;
            c->stopRunning_ = false;
            Routine* routine = &it->second;
            Guarded(*c, "A routine", [&] { running = routine->Tick(); });
            c->running_ = 0;
            if (!running || c->stopRunning_) {
                c->stopRunning_ = false;
                c->StopRoutine(id);
            }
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
    HierarchyChanged(); // no longer updated
    PendingDestruction().components.emplace_back(&component);
}

void ComponentLifecycle::SweepDestroyed() {
    Pending& pending = PendingDestruction();
    // OnDestroy may destroy more; bounded so that a component re-destroying itself cannot hang.
    for (int round = 0; round < 16 && (!pending.objects.empty() || !pending.components.empty());
         ++round) {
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
                auto dying = std::move(*it);
                list.erase(it);
                HierarchyChanged();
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
                    HierarchyChanged();
                }
            } else {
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
