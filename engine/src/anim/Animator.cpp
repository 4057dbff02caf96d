/*
 * Plays an animator controller on a game object. The state machine is made on first need from the
 * controller path, receives Play, Stop and the triggers, and is advanced in Update. It calls back
 * through Bridge, which tells the object's state behaviours, hands clip events to the operation
 * invoker and applies curve values to the transform, the active flag or, for other properties, the
 * property writer. The writer and the invoker are shared by all animators in the process.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationResources.h"
#include "engine/anim/StateBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// A static inside a function is built at the first call, so a writer can be set even while other
// statics are still being initialised. It is empty until SetPropertyWriter is called.
Animator::PropertyWriter& Writer() {
    static Animator::PropertyWriter writer;
    return writer;
}
Animator::OperationInvoker& Invoker() {
    static Animator::OperationInvoker invoker;
    return invoker;
}
} // namespace

void Animator::SetPropertyWriter(PropertyWriter writer) {
    Writer() = std::move(writer);
}
void Animator::SetOperationInvoker(OperationInvoker invoker) {
    Invoker() = std::move(invoker);
}

// Carries the machine's calls to the object. Lives as long as its Animator.
class Animator::Bridge : public StateMachine::Listener {
public:
    explicit Bridge(Animator& animator) : animator_(animator) {}

    void OnStateEnter(const AnimatorStateInfo& info, int layer) override {
        for (StateBehaviour* b : animator_.Object().GetComponents<StateBehaviour>()) {
            // Looked up at each call, so a behaviour that was added or enabled since the last
            // state change is told as well.
            if (b->Enabled() && b->Follows(info, layer)) {
                b->OnStateEnter(animator_, info, layer);
            }
        }
    }
    void OnStateExit(const AnimatorStateInfo& info, int layer) override {
        for (StateBehaviour* b : animator_.Object().GetComponents<StateBehaviour>()) {
            if (b->Enabled() && b->Follows(info, layer)) {
                b->OnStateExit(animator_, info, layer);
            }
        }
    }
    void OnAnimationEvent(const AnimationEvent& event, int layer) override {
        // The insert succeeds only the first time a name is seen, which limits the error to one
        // per animator and function. The "operation " prefix keeps these entries apart from the
        // curve paths held in the same set.
        if (!Invoker()) {
            Log::Warning("Animation: no operation invoker for event " + event.function);
        } else if (!Invoker()(animator_.Object(), event) &&
                   animator_.reportedPaths_.insert("operation " + event.function).second) {
            Log::Error("Animation: the clip of state \"" + animator_.CurrentStateName(layer) +
                       "\" calls " + event.function + ", which no component of \"" +
                       animator_.Object().Name() + "\" has; the event is skipped (logged once)");
        }
    }
    void WriteValue(const AnimationCurve& curve, const AnimatedValue& value) override {
        // An empty path means the animator's own object, otherwise a child found by path. The
        // lookup is made at each write, so a child that appears later is animated from then on.
        GameObject* target =
            curve.path.empty() ? &animator_.Object() : animator_.Object().FindChild(curve.path);
        if (!target) {
            // Keyed by the path alone, so several curves on one missing child give a single
            // warning.
            if (animator_.reportedPaths_.insert(curve.path).second) {
                Log::Warning("Animation: " + animator_.Object().Name() + " has no child \"" +
                             curve.path + "\" to animate");
            }
            return;
        }
        Transform& t = target->GetTransform();
        const auto& n = value.numbers;
        // Values may have one number or more. A position of just 5 on an object at y 3 gives (5,
        // 3), keeping y, while a scale of just 2 gives (2, 2), scaling both axes alike.
        if (curve.property == "Transform.localPosition") {
            t.SetLocalPosition({n[0], value.size > 1 ? n[1] : t.LocalPosition().y});
        } else if (curve.property == "Transform.localScale") {
            t.SetLocalScale({n[0], value.size > 1 ? n[1] : n[0]});
        } else if (curve.property == "Transform.localRotation") {
            t.SetLocalRotation(n[0]);
        } else if (curve.property == "GameObject.active") {
            // A curve can deliver the same flag update after update, so SetActive is called only
            // on a change.
            if (target->ActiveSelf() != value.flag) {
                target->SetActive(value.flag);
            }
        } else if (!Writer() || !Writer()(*target, curve.property, value)) {
            // Reached when no writer is set or the writer does not accept the property. The key
            // joins path and property, so each pair is reported once.
            if (animator_.reportedPaths_.insert(curve.path + "/" + curve.property).second) {
                Log::Warning("Animation: cannot write " + curve.property + " on \"" +
                             target->Name() + "\"");
            }
        }
    }

private:
    Animator& animator_;
};

// Defined here, after Bridge, because deleting an object through a unique_ptr needs its complete
// type.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // The old machine goes first, so a null controller leaves the animator without one. The bridge
    // is kept and serves the next machine, which holds on to it as its listener.
    machine_.reset();
    if (!controller) {
        return;
    }
    if (!bridge_) {
        bridge_ = std::make_unique<Bridge>(*this);
    }
    machine_ = std::make_unique<StateMachine>(std::move(controller), *bridge_);
}

// The other methods reach the machine through here, so a Play or SetTrigger made before Start
// already loads the controller. Gives null when there is no path or the load failed. While a
// machine exists, a changed controllerPath is not looked at.
StateMachine* Animator::Machine() {
    if (!machine_ && !controllerPath.empty()) {
        SetController(AnimationResources::Controller(controllerPath));
        if (!machine_) {
            controllerPath.clear(); // logged by the loader; not tried every frame
        }
    }
    return machine_.get();
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (StateMachine* m = Machine()) {
        m->Play(state, layer, normalizedTime);
    } else {
        Log::Warning("Animation: " + Object().Name() + " has no controller to play " +
                     std::string(state));
    }
}

void Animator::Stop() {
    // Without a machine there is nothing to stop, so this stays silent where Play would warn.
    if (StateMachine* m = Machine()) {
        m->Stop();
    }
}

void Animator::SetTrigger(std::string_view trigger) {
    if (StateMachine* m = Machine()) {
        m->SetTrigger(trigger);
    } else {
        Log::Warning("Animation: " + Object().Name() + " has no controller for trigger " +
                     std::string(trigger));
    }
}

void Animator::ResetTrigger(std::string_view trigger) {
    if (StateMachine* m = Machine()) {
        m->ResetTrigger(trigger);
    }
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) {
    StateMachine* m = Machine();
    // Without a machine the caller gets a default-built info, not an error.
    return m ? m->CurrentState(layer) : AnimatorStateInfo{};
}

// Default states are entered once every component of the object is awake, so that the
// behaviours of those states hear of it.
void Animator::Start() {
    if (StateMachine* m = Machine()) {
        // Checked before the machine starts, so the errors come ahead of anything the default
        // states set off.
        ReportBehavioursWithoutState(*m);
        m->Start();
    }
}

// A behaviour that follows a state the controller lacks would never be told anything.
void Animator::ReportBehavioursWithoutState(const StateMachine& machine) {
    for (StateBehaviour* b : Object().GetComponents<StateBehaviour>()) {
        if (b->state.empty()) {
            continue;
        }
        bool found = false;
        const auto& layers = machine.Controller().Layers();
        for (std::size_t l = 0; l < layers.size() && !found; ++l) {
            // A negative layer matches every layer. A behaviour on layer 1 that follows "Run" is
            // reported if only layer 0 has that state.
            found = (b->layer < 0 || b->layer == static_cast<int>(l)) &&
                    layers[l].FindState(b->state) >= 0;
        }
        if (!found) {
            Log::Error("Animation: a behaviour of \"" + Object().Name() + "\" follows state \"" +
                       b->state + "\", which " + machine.Controller().Name() +
                       " does not have; it is never told");
        }
    }
}

void Animator::Update() {
    if (StateMachine* m = Machine()) {
        // Copied at each update, so a speed changed by code or data counts from the next one.
        m->speed = speed;
        m->Update(Time::DeltaTime());
    }
}

void Animator::Describe(TypeBuilder<Animator> type) {
    // Setting the asset only stores the path; the file is read when the machine is first needed.
    // The operations carry a single text, so Play and SetTrigger are bound to their ByName forms.
    type.Asset(
            "controller", "AnimatorController",
            [](Animator& a, const std::string& path) { a.controllerPath = path; },
            [](const Animator& a) { return a.controllerPath; })
        .Field("speed", &Animator::speed)
        .Operation<std::string>("Play", &Animator::PlayByName)
        .Operation<std::string>("SetTrigger", &Animator::SetTriggerByName)
        .Operation("Stop", &Animator::Stop);
}

} // namespace engine
