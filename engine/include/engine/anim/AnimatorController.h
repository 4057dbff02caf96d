#pragma once

#include "engine/anim/AnimationClip.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A state machine's data: triggers and layers of named states. Made from a data file:
//
//   triggers: [PlayIdleAnim]
//   layers:
//     - name: Base
//       default: Idle
//       states:
//         - name: Idle
//           clip: Anim/Room/Idle        # a clip resource; a state may have none
//           transitions:
//             - {to: Scare, trigger: PlayIdleAnim}
//         - name: OpenLeftDoor
//           clip: Anim/Room/OpenLeftDoor
//           speed: 1.5
//           transitions:
//             - {to: Idle, exitTime: 1}   # when the state has played once through
//       anyState:
//         - {to: Flash, trigger: Flash}
//
// A transition is taken when its exit time (normalised, 1 = the end of the clip) is reached
// and its trigger is set, each only if given; any-state transitions need a trigger and are
// tested first. An any-state transition does not restart the state it leads to unless it
// says `toSelf: true`. Immutable once made.
class AnimatorController {
public:
    struct Transition {
        std::string to;
        std::string trigger;           // "" when the transition needs none
        std::optional<float> exitTime; // normalised
        bool toSelf = false;
        int target = -1; // index of `to` in its layer
    };
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip; // may be null: the state writes nothing
        std::string clipPath;
        float speed = 1.0f;
        std::vector<Transition> transitions;
    };
    struct Layer {
        std::string name;
        int defaultState = 0;
        std::vector<State> states;
        std::vector<Transition> anyState;

        int FindState(std::string_view name) const;
    };

    // Loads the clip a state names; null when it cannot (the state then writes nothing).
    using ClipLoader = std::function<std::shared_ptr<const AnimationClip>(const std::string&)>;

    // Null, with a log line naming `origin` and the line, for a text that is not a valid
    // controller: no layers, a layer without states, an unknown default or target state, a
    // trigger that is not declared, a transition with neither exit time nor trigger.
    static std::shared_ptr<AnimatorController>
    Parse(std::string_view text, const std::string& origin, const ClipLoader& loadClip);
    // The same, with each problem added to `errors` (file, line, field) instead of logged; never
    // throws. A state whose clip does not load is a problem too, but the controller is made.
    static std::shared_ptr<AnimatorController> Parse(std::string_view text,
                                                     const std::string& origin,
                                                     const ClipLoader& loadClip,
                                                     std::vector<DataError>& errors);

    AnimatorController(std::string name, std::vector<std::string> triggers,
                       std::vector<Layer> layers)
        : name_(std::move(name)), triggers_(std::move(triggers)), layers_(std::move(layers)) {}

    const std::string& Name() const { return name_; }
    const std::vector<std::string>& Triggers() const { return triggers_; }
    const std::vector<Layer>& Layers() const { return layers_; }
    int FindTrigger(std::string_view name) const;

private:
    std::string name_;
    std::vector<std::string> triggers_;
    std::vector<Layer> layers_;
};

} // namespace engine
