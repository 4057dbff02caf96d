#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Plays an AnimatorController: one current state per layer, its time, the set triggers and
// the transitions. It knows no objects: what it writes, the events it passes and the states
// it enters and leaves go to its Listener, which the Animator component implements.
//
// Rules the game relies on:
// - Play on a layer that runs a state ends that state first: its exit callbacks run inside
//   the Play call, before the new state is entered.
// - Stop freezes every layer where it is (no time passes, nothing is written, the state stays
//   current) until the next Play on that layer.
// - Listener calls may call back into the machine (play, set triggers); a layer whose state
//   changed during a call stops processing the old state at once.
class StateMachine {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnStateEnter(const AnimatorStateInfo&, int layer) = 0;
        virtual void OnStateExit(const AnimatorStateInfo&, int layer) = 0;
        virtual void OnAnimationEvent(const AnimationEvent&, int layer) = 0;
        virtual void WriteValue(const AnimationCurve&, const AnimatedValue&) = 0;
    };

    // The listener is not owned and must outlive the machine (the Animator owns both).
    StateMachine(std::shared_ptr<const AnimatorController> controller, Listener& listener);

    const AnimatorController& Controller() const { return *controller_; }

    // Enters every layer's default state (enter callbacks run). Update does it when needed.
    void Start();
    bool Started() const { return started_; }
    // Advances every layer by `deltaTime` seconds: events passed, values written, transitions.
    void Update(float deltaTime);

    // Plays `state` on `layer` (-1: the first layer that has it) from `normalizedTime`.
    // An unknown state or layer: a log line, nothing else. Returns whether it played.
    bool Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
    void Stop();

    // An undeclared trigger: a log line, nothing else.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    bool IsTriggerSet(std::string_view trigger) const;

    int LayerCount() const { return static_cast<int>(layers_.size()); }
    // The state of a layer; empty name before the machine starts or for a bad layer index.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    std::string CurrentStateName(int layer = 0) const { return CurrentState(layer).name; }
    bool Stopped(int layer = 0) const;

    float speed = 1.0f;

private:
    struct LayerRun {
        int state = -1;
        float time = 0.0f;  // seconds into the state's clip, unwrapped
        bool fresh = false; // events at the very start still fire
        bool stopped = false;
        unsigned epoch = 0; // changes at every entry and exit
    };

    const AnimatorController::State* StateOf(int layer) const;
    AnimatorStateInfo Info(int layer) const;
    float Length(int layer) const;
    void Enter(int layer, int state, float normalizedTime);
    void ExitCurrent(int layer);
    void Advance(int layer, float deltaTime);
    bool FireEvents(int layer, float from, float to, bool inclusive);
    void Write(int layer);
    bool TryTransitions(int layer);
    bool Take(int layer, const AnimatorController::Transition& transition);

    std::shared_ptr<const AnimatorController> controller_;
    Listener& listener_;
    std::vector<LayerRun> layers_;
    std::vector<bool> triggers_;
    bool started_ = false;
    std::set<std::string> reported_; // unknown states and triggers are logged once each
};

} // namespace engine
