#pragma once

#include "core/EventConnection.h"
#include "engine/core/Component.h"

#include "engine/core/Weak.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/Image.h"

#include <string>

namespace doorsworth {

class BossFightController;

// The boss's health in the fight's HUD: full at the start and again whenever the boss has
// finished Didoz, one point less for each correct step, empty at the last one. It shows the
// boss's icon beside the bar. It must start after the controller has chosen the boss (the HUD
// it sits in is hidden until the boss's scene is in place).
class BossHealthBar : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<BossHealthBar> type);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateProgressBar();
    void ResetProgress();
    void OnAnimationCompleted(const std::string& animName);
    void OnPlayerProgressAgainstBoss();
    void OnPlayerFinishHim();

    int CurrentHealth() const { return currentHealth; }
    int TotalBossHealth() const { return totalBossHealth; }

    engine::Weak<BossFightController> ctrl;
    engine::Weak<engine::Image> progressBarFill;
    engine::Weak<engine::Image> bossIcon;

private:
    int currentHealth = 0;
    int totalBossHealth = 0;
    EventConnections connections_;
};

} // namespace doorsworth
