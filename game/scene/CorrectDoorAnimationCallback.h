#pragma once

#include "engine/anim/StateBehaviour.h"

namespace doorsworth {

// Put on the room's object once per door-opening state ("OpenLeftDoor", "OpenRightDoor"): when
// the animator leaves that state, whether it played through or was cut short, the level may
// move on. Both doors report the left door's state name; the controller accepts either.
class CorrectDoorAnimationCallback : public engine::StateBehaviour {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info,
                     int layer) override;
};

} // namespace doorsworth
