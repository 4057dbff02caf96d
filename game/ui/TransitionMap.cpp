/*
 * Reads the current level once, at start, and turns it into the name of an animator state.
 */
#include "ui/TransitionMap.h"

#include "model/GameProgression.h"

#include "engine/platform/Log.h"

#include <string>

namespace doorsworth {

void TransitionMap::Describe(engine::TypeBuilder<TransitionMap> type) {
    type.Field("animator", &TransitionMap::animator);
}

void TransitionMap::Start() {
    if (!animator) {
        engine::Log::Warning("TransitionMap: no animator to show the map with");
        return;
    }
    const int level = GameProgression::Instance().CurrentGameInfo().CurrentLevelId;
    // Level 3 gives "MapLvl3". The number must become a string first, as adding an int to
    // STATE_PREFIX would move the pointer.
    animator->Play(STATE_PREFIX + std::to_string(level), 0, 0.0f);
}

} // namespace doorsworth
