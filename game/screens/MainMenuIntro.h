#pragma once

#include "engine/core/Component.h"
#include "engine/data/ComponentRegistry.h"

namespace doorsworth {

// On the object of the main menu's intro animation, which lives outside the menu's canvas
// (a new game hides that canvas): the intro's last event hands the new game over to the scene
// it starts in.
class MainMenuIntro : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<MainMenuIntro> type);

    void OnIntroAnimationEnded();
};

} // namespace doorsworth
