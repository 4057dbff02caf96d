#pragma once

#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"

#include <string>

namespace engine {

class Animator;

// A component of the game that follows one state of the Animator on its own object: it is told
// when the state is entered and left. `state` names the state (empty: every state); `layer`
// picks the layer (-1: any). Disabled behaviours are not told.
class StateBehaviour : public Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(TypeBuilder<StateBehaviour> type);

    std::string state;
    int layer = -1;

    bool Follows(const AnimatorStateInfo& info, int stateLayer) const {
        return (state.empty() || info.IsName(state)) && (layer < 0 || layer == stateLayer);
    }

    // Called inside the machine's own calls (Play, its per-frame step). The animator may be
    // played or given triggers from here.
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
};

} // namespace engine
