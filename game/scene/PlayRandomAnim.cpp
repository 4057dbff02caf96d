#include "scene/PlayRandomAnim.h"

#include "core/Collections.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace doorsworth {

std::vector<std::string> PlayRandomAnim::GetNewShuffledTriggersList() const {
    std::vector<std::string> deck;
    for (const WeightedTrigger& trigger : weightedTriggersList) {
        for (int i = 0; i < trigger.weight; ++i) {
            deck.push_back(trigger.triggerName);
        }
    }
    Collections::Shuffle(deck);
    return deck;
}

void PlayRandomAnim::OnEnable() {
    triggersList = GetNewShuffledTriggersList();
}

void PlayRandomAnim::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                  int) {
    if (triggersList.empty()) {
        triggersList = GetNewShuffledTriggersList();
    }
    if (triggersList.empty()) {
        engine::Log::Warning("PlayRandomAnim: no trigger of positive weight on " + Object().Name());
        return;
    }
    const std::string trigger = triggersList.front();
    triggersList.erase(triggersList.begin());
    animator.SetTrigger(trigger);
}

} // namespace doorsworth
