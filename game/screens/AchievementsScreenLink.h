#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/data/ComponentRegistry.h"

namespace doorsworth {

// Makes `panel` the game's achievements screen for as long as this component lives, so that
// AchievementsScreen::Open (the menus' "show achievements") opens it; Open does the same for a
// button of its own.
class AchievementsScreenLink : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<AchievementsScreenLink> type);

    void Awake() override;
    void OnDestroy() override;
    void Open();

    engine::Weak<engine::GameObject> panel;
};

} // namespace doorsworth
