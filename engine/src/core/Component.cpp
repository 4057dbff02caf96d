/*
 * Holds a component's enabled state and its routines, and leaves the calling of its moments to
 * ComponentLifecycle. Routines that outlive their first Tick are kept in routines_ and counted in
 * LiveRoutines, which lets the frame's routine pass be skipped at zero; each path that removes
 * entries must lower that count too.
 */
#include "engine/core/Component.h"

#include "core/ComponentLifecycle.h"
#include "engine/core/GameObject.h"
#include "engine/data/ComponentRegistry.h"

#include <algorithm>

namespace engine {

Component::~Component() {
    ComponentLifecycle::LiveRoutines() -= static_cast<long>(routines_.size());
}

Transform& Component::GetTransform() const {
    return object_->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    ComponentLifecycle::HierarchyChanged();
    if (object_ == nullptr || destroyed_) {
        return;
    }
    if (enabled) {
        if (object_->ActiveInHierarchy()) {
            ComponentLifecycle::Wake(*this);
        }
    } else {
        // Needs no check for an active object: Disable does nothing unless OnEnable was called and
        // not yet paired with OnDisable.
        ComponentLifecycle::Disable(*this);
    }
}

bool Component::ActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_ != nullptr && object_->ActiveInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) {
    // An id is used up even when nothing is kept; stopping such an id later finds no entry and
    // does nothing.
    RoutineId id = nextRoutine_++;
    if (!routine.Valid() || destroyed_) {
        return id;
    }
    // The first run reaches the first co_await now, as the caller expects.
    if (routine.Tick()) {
        routines_.emplace_back(id, std::move(routine));
        ++ComponentLifecycle::LiveRoutines();
    }
    return id;
}

void Component::StopRoutine(RoutineId id) {
    // A routine cannot be destroyed while its own Tick is still running. The flag makes
    // TickRoutines remove it once Tick returns.
    if (id != 0 && id == running_) {
        stopRunning_ = true;
        return;
    }
    auto it = std::find_if(routines_.begin(), routines_.end(),
                           [id](const auto& entry) { return entry.first == id; });
    if (it != routines_.end()) {
        // Freed after the erase so that a routine stopping itself is not destroyed while the
        // vector is being changed.
        Routine dying = std::move(it->second);
        routines_.erase(it);
        --ComponentLifecycle::LiveRoutines();
    }
}

void Component::StopAllRoutines() {
    std::vector<std::pair<RoutineId, Routine>> dying;
    for (auto& entry : routines_) {
        if (entry.first == running_) {
            stopRunning_ = true;
        } else {
            dying.push_back(std::move(entry));
        }
    }
    // Moved-from entries still carry their ids, so they can be told apart here. With 4, 5 and 6
    // present and 5 running, 4 and 6 go and the count drops by two.
    std::erase_if(routines_, [this](const auto& entry) { return entry.first != running_; });
    ComponentLifecycle::LiveRoutines() -= static_cast<long>(dying.size());
}

std::string_view Component::TypeName() const {
    const ComponentType* type = ComponentRegistry::FindFor(*this);
    return type != nullptr ? std::string_view(type->Name()) : std::string_view();
}

} // namespace engine
