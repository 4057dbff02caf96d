/*
 * Describes the state and layer fields to the registry, marking state as an Animator state name.
 */
#include "engine/anim/StateBehaviour.h"

#include "engine/data/ComponentRegistry.h"

namespace engine {

void StateBehaviour::Describe(TypeBuilder<StateBehaviour> type) {
    type.Field("state", &StateBehaviour::state)
        .NamesAnimator(AnimatorName::State)
        .Field("layer", &StateBehaviour::layer);
}

} // namespace engine
