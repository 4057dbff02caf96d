#pragma once

#include "engine/core/Component.h"

namespace doorsworth {

// The main menu's corner notice for a run that does not save because another copy of the game
// holds the save folder: its object shows only then, so the player knows before playing that
// this run's progress will not be kept.
class SavingNotice : public engine::Component {
public:
    void OnEnable() override;
};

} // namespace doorsworth
