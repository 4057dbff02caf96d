#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/data/ComponentRegistry.h"

namespace doorsworth {

// The mansion map of "TransitionMap": when the scene starts it plays the state "MapLvl" + the
// current campaign level's id (MapLvl0 for the tutorial, MapLvl1 … MapLvl5, MapLvl99 for the
// super level), which shows the floors done and brings the marker to the floor about to be
// played.
class TransitionMap : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<TransitionMap> type);

    static constexpr const char* STATE_PREFIX = "MapLvl";

    void Start() override;

    engine::Weak<engine::Animator> animator;
};

} // namespace doorsworth
