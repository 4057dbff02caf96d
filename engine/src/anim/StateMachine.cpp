/*
 * Plays an AnimatorController with at most one running state per layer and reports to a Listener.
 * Update moves each layer's clock, writes the clip's curve values, fires the events passed and
 * then tries transitions. Play and Take leave the old state through ExitCurrent and begin the new
 * one through Enter. Listener calls may come back into the machine, so each layer has an epoch,
 * raised on every enter and exit, by which a step notices that its state is gone. Triggers are
 * shared by the layers: once a transition uses one up, later layers no longer see it.
 */
#include "engine/anim/StateMachine.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A frame stalled long enough to loop a short clip thousands of times fires at most this many
// of its cycles' events.
constexpr int MAX_EVENT_CYCLES = 64;
// Exit callbacks that keep starting states are cut off after this many.
constexpr int MAX_NESTED_EXITS = 8;
} // namespace

// The controller must not be null. Both vectors are sized from the member, since the parameter has
// been moved from, and no code here resizes them; LayerRun references therefore stay valid across
// listener calls.
StateMachine::StateMachine(std::shared_ptr<const AnimatorController> controller, Listener& listener)
    : controller_(std::move(controller)), listener_(listener),
      layers_(controller_->Layers().size()), triggers_(controller_->Triggers().size(), false) {}

// A negative index means that no state runs. The layer itself is not checked, so callers must pass
// one in range.
const AnimatorController::State* StateMachine::StateOf(int layer) const {
    const int s = layers_[static_cast<std::size_t>(layer)].state;
    if (s < 0) {
        return nullptr;
    }
    return &controller_->Layers()[static_cast<std::size_t>(layer)]
                .states[static_cast<std::size_t>(s)];
}

float StateMachine::Length(int layer) const {
    const auto* state = StateOf(layer);
    return state && state->clip ? state->clip->Length() : 0.0f;
}

AnimatorStateInfo StateMachine::Info(int layer) const {
    AnimatorStateInfo info;
    const auto* state = StateOf(layer);
    if (!state) {
        return info;
    }
    info.name = state->name;
    info.length = Length(layer);
    info.speed = state->speed;
    const float time = layers_[static_cast<std::size_t>(layer)].time;
    // Not wrapped for loops: 5 seconds into a 2 second clip gives 2.5. A state without a length
    // counts as finished, at 1, so exit times up to 1 are met at once.
    info.normalizedTime = info.length > 0.0f ? time / info.length : 1.0f;
    return info;
}

void StateMachine::Start() {
    if (started_) {
        return;
    }
    // Set before any Enter, so a callback that calls Start or Update does not run this loop a
    // second time.
    started_ = true;
    for (int l = 0; l < LayerCount(); ++l) {
        // A layer that Play has already started keeps its state instead of falling back to the
        // default.
        if (layers_[static_cast<std::size_t>(l)].state < 0) {
            Enter(l, controller_->Layers()[static_cast<std::size_t>(l)].defaultState, 0.0f);
        }
    }
}

// A normalizedTime of 0.5 on a 2 second clip starts the clock at 1 second. The fresh flag makes
// the first step include events lying exactly at the start time. The listener is called last, when
// the layer is complete, because it may switch the state again.
void StateMachine::Enter(int layer, int state, float normalizedTime) {
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    run.state = state;
    run.time = 0.0f;
    run.fresh = true;
    run.stopped = false;
    ++run.epoch;
    const float start = std::max(0.0f, normalizedTime) * Length(layer);
    run.time = std::isfinite(start) ? start : 0.0f;
    listener_.OnStateEnter(Info(layer), layer);
}

void StateMachine::ExitCurrent(int layer) {
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    if (run.state < 0) {
        return;
    }
    // Taken before the state is cleared, so the listener still learns which state ended. During
    // the callback the layer is already empty, which keeps a nested Play from exiting the same
    // state twice.
    const AnimatorStateInfo info = Info(layer);
    run.state = -1;
    ++run.epoch;
    listener_.OnStateExit(info, layer);
}

bool StateMachine::Play(std::string_view state, int layer, float normalizedTime) {
    const auto& layers = controller_->Layers();
    int index = -1;
    if (layer < 0) {
        // A negative layer means the first layer that has the state. A miss puts layer back to -1.
        for (std::size_t l = 0; l < layers.size() && index < 0; ++l) {
            index = layers[l].FindState(state);
            layer = index >= 0 ? static_cast<int>(l) : -1;
        }
    } else if (layer < LayerCount()) {
        index = layers[static_cast<std::size_t>(layer)].FindState(state);
    }
    if (index < 0 || layer < 0) {
        // insert tells whether the key is new, which limits the log to one line. The prefix keeps
        // a state and a trigger of the same name apart in the shared set.
        if (reported_.insert("state " + std::string(state)).second) {
            Log::Error("Animation: " + controller_->Name() + " has no state \"" +
                       std::string(state) + "\" on layer " + std::to_string(layer) +
                       "; it is not played (logged once)");
        }
        return false;
    }
    if (!std::isfinite(normalizedTime)) {
        normalizedTime = 0.0f;
    }
    // An exit callback may itself start a state, which then has to be exited too, so this repeats
    // until the layer stays empty. After eight exits the remaining state is dropped without an
    // exit callback.
    for (int guard = 0; layers_[static_cast<std::size_t>(layer)].state >= 0; ++guard) {
        if (guard == MAX_NESTED_EXITS) {
            Log::Error("Animation: " + controller_->Name() +
                       ": exit callbacks keep starting states; playing " + std::string(state));
            layers_[static_cast<std::size_t>(layer)].state = -1;
            break;
        }
        ExitCurrent(layer);
    }
    Enter(layer, index, normalizedTime);
    return true;
}

// State and clock are kept, but Update skips the layers: no writes, events or transitions. Enter
// clears the flag, so playing a state sets its layer going again.
void StateMachine::Stop() {
    for (LayerRun& run : layers_) {
        run.stopped = true;
    }
}

bool StateMachine::Stopped(int layer) const {
    return layer >= 0 && layer < LayerCount() && layers_[static_cast<std::size_t>(layer)].stopped;
}

void StateMachine::SetTrigger(std::string_view trigger) {
    const int index = controller_->FindTrigger(trigger);
    if (index < 0) {
        if (reported_.insert("trigger " + std::string(trigger)).second) {
            Log::Error("Animation: " + controller_->Name() + " has no trigger \"" +
                       std::string(trigger) + "\"; it is ignored (logged once)");
        }
        return;
    }
    // Stays set across updates until a transition takes it or ResetTrigger clears it.
    triggers_[static_cast<std::size_t>(index)] = true;
}

void StateMachine::ResetTrigger(std::string_view trigger) {
    const int index = controller_->FindTrigger(trigger);
    if (index < 0) {
        if (reported_.insert("trigger " + std::string(trigger)).second) {
            Log::Error("Animation: " + controller_->Name() + " has no trigger \"" +
                       std::string(trigger) + "\"; it is ignored (logged once)");
        }
        return;
    }
    triggers_[static_cast<std::size_t>(index)] = false;
}

bool StateMachine::IsTriggerSet(std::string_view trigger) const {
    const int index = controller_->FindTrigger(trigger);
    return index >= 0 && triggers_[static_cast<std::size_t>(index)];
}

AnimatorStateInfo StateMachine::CurrentState(int layer) const {
    if (layer < 0 || layer >= LayerCount()) {
        return {};
    }
    return Info(layer);
}

void StateMachine::Update(float deltaTime) {
    Start();
    const float scaled = deltaTime * speed;
    // A negative step or speed becomes zero, so clocks never run backwards. A zero step still
    // writes values and tries transitions.
    const float dt = std::isfinite(scaled) ? std::max(0.0f, scaled) : 0.0f;
    for (int l = 0; l < LayerCount(); ++l) {
        const LayerRun& run = layers_[static_cast<std::size_t>(l)];
        // Checked as each layer's turn comes, since a callback from an earlier layer may have
        // stopped or emptied this one.
        if (run.state >= 0 && !run.stopped) {
            Advance(l, dt);
        }
    }
}

// The layer must have a running state. Values are written before events fire, so an event handler
// sees the object as it is at the new time.
void StateMachine::Advance(int layer, float deltaTime) {
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    const unsigned epoch = run.epoch;
    const float from = run.time;
    // A step too large for a float (an absurd speed) leaves the clock where it was rather than
    // at infinity, where no clip time or loop count can be read from it.
    const float to = from + deltaTime * std::max(0.0f, StateOf(layer)->speed);
    run.time = std::isfinite(to) ? to : from;
    // Only the first step after Enter counts its start time. Later steps cover what lies after
    // `from` up to and including `to`, so with steps 0 to 0.5 and 0.5 to 1, an event at 0.5 fires
    // once, in the first.
    const bool inclusive = run.fresh;
    run.fresh = false;
    Write(layer);
    // After a switch, `from` and the state's events belong to something no longer playing, so
    // nothing further is done for this step.
    if (run.epoch != epoch || !FireEvents(layer, from, run.time, inclusive)) {
        return;
    }
    TryTransitions(layer);
}

void StateMachine::Write(int layer) {
    const auto* state = StateOf(layer);
    if (!state || !state->clip) {
        return;
    }
    const AnimationClip& clip = *state->clip;
    const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    const unsigned epoch = run.epoch;
    float t = run.time;
    // A 2 second loop at time 5 samples at 1. A clip that does not loop holds its last pose once
    // the clock has passed the end.
    if (clip.Loop()) {
        t = std::fmod(t, clip.Length());
    } else {
        t = std::min(t, clip.Length());
    }
    for (const AnimationCurve& curve : clip.Curves()) {
        listener_.WriteValue(curve, curve.Sample(t));
        if (run.epoch != epoch) {
            return; // a write switched the state (an object's activation ran game code)
        }
    }
}

// Returns false when an event handler switched the state, which tells Advance not to try
// transitions. A state without a clip or events gives true.
bool StateMachine::FireEvents(int layer, float from, float to, bool inclusive) {
    const auto* state = StateOf(layer);
    if (!state || !state->clip || state->clip->Events().empty()) {
        return true;
    }
    const AnimationClip& clip = *state->clip;
    const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    const unsigned epoch = run.epoch;
    auto inRange = [&](float t) { return (inclusive ? t >= from : t > from) && t <= to; };

    if (!clip.Loop()) {
        // An event exactly at the end still fires here, unlike in a loop. It does not repeat,
        // because later steps start at or after it.
        const float end = std::min(to, clip.Length());
        for (const AnimationEvent& e : clip.Events()) {
            if (e.time <= clip.Length() && (inclusive ? e.time >= from : e.time > from) &&
                e.time <= end) {
                listener_.OnAnimationEvent(e, layer);
                if (run.epoch != epoch) {
                    return false;
                }
            }
        }
        return true;
    }
    const float length = clip.Length();
    // Cycle numbers stay floating: a long run at a high speed counts more cycles than an
    // integer holds, and only the first MAX_EVENT_CYCLES of them are visited anyway.
    const double first = std::floor(static_cast<double>(from / length));
    // With length 2 and a step from 3 to 6.5, cycles 1 to 3 are visited. An event at 0.5 falls at
    // 2.5, 4.5 and 6.5; the first lies before the step, the other two fire.
    const double last = std::floor(static_cast<double>(to / length));
    // The first cycle may be partly played already, so the bound allows it and up to 64 more.
    for (int visited = 0; visited <= MAX_EVENT_CYCLES && first + visited <= last; ++visited) {
        const double cycle = first + visited;
        for (const AnimationEvent& e : clip.Events()) {
            if (e.time >= length) {
                continue; // the end of a loop is the start of the next
            }
            if (inRange(static_cast<float>(cycle) * length + e.time)) {
                listener_.OnAnimationEvent(e, layer);
                if (run.epoch != epoch) {
                    return false;
                }
            }
        }
    }
    return true;
}

// The first match wins, with any-state transitions tried before the state's own, so a layer takes
// at most one transition per update. One without trigger or exit time matches immediately.
bool StateMachine::TryTransitions(int layer) {
    const auto& data = controller_->Layers()[static_cast<std::size_t>(layer)];
    const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    const float normalized = Info(layer).normalizedTime;
    auto triggerSet = [this](const AnimatorController::Transition& t) {
        return t.trigger.empty() || IsTriggerSet(t.trigger);
    };
    for (const auto& t : data.anyState) {
        // Without toSelf, a transition into the running state is passed over; otherwise one with
        // no trigger would restart that state on every update.
        if ((t.target != run.state || t.toSelf) && triggerSet(t) &&
            (!t.exitTime || normalized >= *t.exitTime)) {
            return Take(layer, t);
        }
    }
    for (const auto& t : StateOf(layer)->transitions) {
        if (triggerSet(t) && (!t.exitTime || normalized >= *t.exitTime)) {
            return Take(layer, t);
        }
    }
    return false;
}

bool StateMachine::Take(int layer, const AnimatorController::Transition& transition) {
    if (!transition.trigger.empty()) {
        // The index is valid because IsTriggerSet has just found the trigger. Clearing it before
        // the callbacks run means a callback can set it again and have it last.
        triggers_[static_cast<std::size_t>(controller_->FindTrigger(transition.trigger))] = false;
    }
    const int target = transition.target;
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    const unsigned epoch = run.epoch;
    ExitCurrent(layer);
    // A quiet exit raises the epoch by exactly one, say from 5 to 6. If the callback plays a
    // state, Enter raises it again to 7, and entering the target would override that choice.
    if (run.epoch != epoch + 1 || run.state >= 0) {
        return true; // an exit callback played another state; it stands
    }
    Enter(layer, target, 0.0f);
    return true;
}

} // namespace engine
