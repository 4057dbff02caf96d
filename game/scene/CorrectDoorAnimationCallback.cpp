/*
 * Turns the animator's leaving of a door state into the hub event from which GameController
 * advances the level.
 */
#include "scene/CorrectDoorAnimationCallback.h"

#include "core/Constants.h"
#include "core/GameEventManager.h"

namespace doorsworth {

void CorrectDoorAnimationCallback::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&,
                                               int) {
    GameEventManager::Instance().DispatchAnimationCompleted(Constants::LEFT_DOOR_ANIM);
}

} // namespace doorsworth
