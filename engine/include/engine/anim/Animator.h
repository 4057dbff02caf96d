#pragma once

#include "engine/anim/StateMachine.h"
#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// Plays an AnimatorController on its object: every frame it advances by the game clock's delta
// (so a time scale of 0 stops it), writes the current states' curves onto the object and its
// children, calls the clip events on the object's components and tells the StateBehaviours of
// the object when their states are entered and left. A disabled Animator neither advances nor
// writes; Play, Stop and triggers still act on its states.
//
// Curves on Transform ("Transform.localPosition", ".localScale", ".localRotation") and
// "GameObject.active" are written here. Every other property, and the named operations clip
// events call, go through the writer and invoker installed below, which the component registry
// provides.
class Animator : public Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(TypeBuilder<Animator> type);

    using PropertyWriter =
        std::function<bool(GameObject& target, std::string_view property, const AnimatedValue&)>;
    // False when no component of the object has the event's operation.
    using OperationInvoker = std::function<bool(GameObject& object, const AnimationEvent&)>;
    static void SetPropertyWriter(PropertyWriter writer);
    static void SetOperationInvoker(OperationInvoker invoker);

    Animator();
    ~Animator() override;

    // The controller's resource path; read when the machine is first needed.
    std::string controllerPath;
    void SetController(std::shared_ptr<const AnimatorController> controller);
    bool HasController() const { return static_cast<bool>(machine_); }

    void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
    // For data (buttons, clip events): the state on the first layer that has it, from its start.
    void PlayByName(std::string state) { Play(state); }
    void SetTriggerByName(std::string trigger) { SetTrigger(trigger); }
    void Stop();
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0);
    std::string CurrentStateName(int layer = 0) { return GetCurrentAnimatorStateInfo(layer).name; }
    float speed = 1.0f;

    void Start() override;
    void Update() override;

private:
    class Bridge;
    StateMachine* Machine();
    void ReportBehavioursWithoutState(const StateMachine& machine);

    std::unique_ptr<Bridge> bridge_;
    std::unique_ptr<StateMachine> machine_;
    std::set<std::string> reportedPaths_; // missing targets and operations are logged once each
};

} // namespace engine
