/*
 * Keeps a deck of trigger names in triggersList and sets one of them on the animator at each state
 * entry. OnEnable fills the deck from weightedTriggersList. OnStateEnter takes the front name and
 * rebuilds the deck first when it has run out. Describe exposes the weighted list as names and
 * weights matched by index.
 */
#include "scene/PlayRandomAnim.h"

#include "core/Collections.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/platform/Log.h"

namespace doorsworth {

std::vector<std::string> PlayRandomAnim::GetNewShuffledTriggersList() const {
    std::vector<std::string> deck;
    // Triggers A with weight 2 and B with weight 1 give A, A, B before the shuffle. A weight of
    // zero or less adds no card.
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
    // Still empty after a rebuild means no weight is positive. Returning here keeps front() from
    // being called on an empty vector, which is undefined.
    if (triggersList.empty()) {
        engine::Log::Warning("PlayRandomAnim: no trigger of positive weight on " + Object().Name());
        return;
    }
    // Copied, not referenced, because the erase below removes that element.
    const std::string trigger = triggersList.front();
    triggersList.erase(triggersList.begin());
    animator.SetTrigger(trigger);
}

// The weighted list as two parallel lists: names, and their weights (missing ones are 1).
void PlayRandomAnim::Describe(engine::TypeBuilder<PlayRandomAnim> type) {
    using P = PlayRandomAnim;
    // A static function is not virtual, so the base's description has to be called explicitly.
    StateBehaviour::Describe(type);
    type.Property<std::vector<std::string>>(
            "triggerNames",
            [](const P& p) {
                std::vector<std::string> names;
                for (const auto& t : p.weightedTriggersList) {
                    names.push_back(t.triggerName);
                }
                return names;
            },
            [](P& p, std::vector<std::string> names) {
                // The names fix the list's length: a shorter list drops the entries past its end,
                // weights included, and entries that stay keep their weight.
                p.weightedTriggersList.resize(names.size());
                for (std::size_t i = 0; i < names.size(); ++i) {
                    p.weightedTriggersList[i].triggerName = std::move(names[i]);
                }
            })
        .NamesAnimator(engine::AnimatorName::Trigger)
        .Property<std::vector<int>>(
            "triggerWeights",
            [](const P& p) {
                std::vector<int> weights;
                for (const auto& t : p.weightedTriggersList) {
                    weights.push_back(t.weight);
                }
                return weights;
            },
            [](P& p, std::vector<int> weights) {
                // Grows but never shrinks, so a short weight list leaves the later entries alone:
                // three names with weights {5} change only the first.
                if (p.weightedTriggersList.size() < weights.size()) {
                    p.weightedTriggersList.resize(weights.size());
                }
                for (std::size_t i = 0; i < weights.size(); ++i) {
                    p.weightedTriggersList[i].weight = weights[i];
                }
            });
}

} // namespace doorsworth
