/*
 * Shows the steps still to be found as a fill amount. It keeps its own count, which follows the
 * fight's hub events instead of reading the rules object. Progress lowers it, victory empties it,
 * and a defeat refills it only once the boss's finishing animation has ended.
 */
#include "boss/BossHealthBar.h"

#include "boss/BossFightController.h"
#include "boss/BossView.h"
#include "core/GameEventManager.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/platform/Log.h"

namespace doorsworth {

void BossHealthBar::Awake() {
    auto& hub = GameEventManager::Instance();
    connections_.Add(
        hub.OnAnimationCompleted.Subscribe(this, &BossHealthBar::OnAnimationCompleted));
    connections_.Add(hub.OnPlayerProgressAgainstBoss.Subscribe(
        this, &BossHealthBar::OnPlayerProgressAgainstBoss));
    connections_.Add(hub.OnPlayerFinishHim.Subscribe(this, &BossHealthBar::OnPlayerFinishHim));
}

void BossHealthBar::OnDestroy() {
    connections_.Clear();
}

void BossHealthBar::Start() {
    // The controller gives null until its own Start has chosen a boss, so that Start has to run
    // before this one.
    const BossInfo* info = ctrl ? ctrl->GetCurrentBossInfo() : nullptr;
    if (info == nullptr) {
        engine::Log::Error("BossHealthBar: no boss to show (is ctrl set to the fight's Scene?)");
        return;
    }
    if (engine::Image* icon = bossIcon.Get()) {
        icon->sprite = info->Icon;
    }
    currentHealth = totalBossHealth = info->NbSteps;
    UpdateProgressBar();
}

void BossHealthBar::UpdateProgressBar() {
    if (engine::Image* fill = progressBarFill.Get()) {
        // The casts keep the fraction: 4 of 5 steps gives 0.8, where integer division would give
        // 0. The total is 0 until Start has found a boss, and the check avoids dividing by it.
        fill->SetFillAmount(totalBossHealth > 0 ? static_cast<float>(currentHealth) /
                                                      static_cast<float>(totalBossHealth)
                                                : 0.0f);
    }
}

void BossHealthBar::ResetProgress() {
    currentHealth = totalBossHealth;
    UpdateProgressBar();
}

void BossHealthBar::OnAnimationCompleted(const std::string& animName) {
    if (animName == BossView::ANIM_FINISHHIM_BOSS) {
        ResetProgress();
    }
}

void BossHealthBar::OnPlayerProgressAgainstBoss() {
    --currentHealth;
    UpdateProgressBar();
}

// The last correct step raises this event instead of a progress event. In a fight of 5 steps, four
// progress events leave 1, and this one takes the bar to 0.
void BossHealthBar::OnPlayerFinishHim() {
    currentHealth = 0;
    UpdateProgressBar();
}

void BossHealthBar::Describe(engine::TypeBuilder<BossHealthBar> type) {
    type.Field("ctrl", &BossHealthBar::ctrl)
        .Field("progressBarFill", &BossHealthBar::progressBarFill)
        .Field("bossIcon", &BossHealthBar::bossIcon)
        .Operation("ResetProgress", &BossHealthBar::ResetProgress);
}

} // namespace doorsworth
