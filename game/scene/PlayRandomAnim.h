#pragma once

#include "scene/WeightedTrigger.h"

#include "engine/anim/StateBehaviour.h"
#include "engine/data/TypeBuilderFwd.h"

#include <string>
#include <vector>

namespace doorsworth {

// Follows one state of the animator: each time the state is entered it sets one of its
// triggers, dealt from a shuffled deck in which each trigger appears `weight` times, so the
// variants alternate without obvious repeats. A deck is dealt out before the next is shuffled.
class PlayRandomAnim : public engine::StateBehaviour {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<PlayRandomAnim> type);

    std::vector<std::string> GetNewShuffledTriggersList() const;

    void OnEnable() override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info,
                      int layer) override;

    std::vector<WeightedTrigger> weightedTriggersList;
    // What is left of the current deck.
    std::vector<std::string> triggersList;
};

} // namespace doorsworth
