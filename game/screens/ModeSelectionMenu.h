#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/data/ComponentRegistry.h"

namespace doorsworth {

// The mode selection of the main menu: the campaign (its profiles panel, or a first game when
// no profile exists), the infinite mode (continue or new when a run is saved, else a new run at
// once) and the challenge panel, which its button opens by itself. It sits on a child of its
// panel: opening the campaign hides that panel, and backing out of the campaign shows it again.
class ModeSelectionMenu : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<ModeSelectionMenu> type);

    void OnClickPlay();
    void OnClickInfiniteMode();
    void OnClickChallenge();

    engine::Weak<engine::GameObject> infiniteMenu;
    engine::Weak<engine::GameObject> challengeMenu;
    engine::Weak<engine::GameObject> campaignMenu;
};

// The infinite panel: the saved run or a new one.
class InfiniteMenu : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<InfiniteMenu> type);

    void OnClickContinue();
    void OnClickNewGame();
};

} // namespace doorsworth
