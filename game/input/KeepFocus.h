#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"

namespace doorsworth {

// Keeps a UI selection for keyboard and gamepad navigation: whenever the event system's
// selection becomes empty (a click on nothing) it selects the last selected object again.
// Installed at start-up on platforms without a touch screen, where it also switches on the
// menus' automatic focus on a panel's first widget.
class KeepFocus : public engine::Component {
public:
    static bool Active();
    static void SetActive(bool active);

    void Update() override;

    engine::Weak<engine::GameObject> lastFocus;
};

} // namespace doorsworth
