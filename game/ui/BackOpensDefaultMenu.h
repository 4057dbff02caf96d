#pragma once

#include "ui/BackHandler.h"

#include "engine/core/Component.h"

namespace doorsworth {

// On a panel that must stay up when the back key is pressed (the tutorial boss's explanations,
// which hold the fight): the key opens the scene's default menu over it, the pause panel with
// its way to the main menu, instead of closing the panel.
class BackOpensDefaultMenu : public engine::Component, public BackHandler {
public:
    bool HandleBack() override;
};

} // namespace doorsworth
