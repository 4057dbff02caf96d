#pragma once

#include "core/EventConnection.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/data/TypeBuilderFwd.h"

#include <string>

namespace doorsworth {

// After 20 seconds without a left or right command it plays an idle animation ("PlayIdleAnim"
// on `anim`) and turns gameplay input off until that animation announces its end, so the scare
// is never cut into. The wait runs on the game clock, so it stops while the game is paused.
class RandomEvent : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<RandomEvent> type);

    static constexpr const char* ANIM_RANDOM_EVENT = "RandomEventAnim";
    static constexpr const char* PLAY_IDLE_TRIGGER = "PlayIdleAnim";

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnLeft() { ResetTimer(); }
    void OnRight() { ResetTimer(); }
    void ResetTimer();
    void PlayRandomEvent();
    // Called by the idle animation's last event.
    void OnAnimationEndedRandomEvent();
    void OnAnimationCompleted(const std::string& animName);

    // Set up with the scene; points into it.
    engine::Weak<engine::Animator> anim;

private:
    float lastInputTime = 0.0f;
    // Last, so the entries go before anything their handlers use.
    EventConnections connections_;
};

} // namespace doorsworth
