#include "boss/BossHealthBar.h"

#include "boss/BossFightController.h"
#include "boss/BossView.h"
#include "core/GameEventManager.h"

#include "engine/platform/Log.h"

namespace doorsworth {

void BossHealthBar::Awake() {
    auto& hub = GameEventManager::Instance();
    hub.OnAnimationCompleted.Subscribe(this, &BossHealthBar::OnAnimationCompleted);
    hub.OnPlayerProgressAgainstBoss.Subscribe(this, &BossHealthBar::OnPlayerProgressAgainstBoss);
    hub.OnPlayerFinishHim.Subscribe(this, &BossHealthBar::OnPlayerFinishHim);
}

void BossHealthBar::OnDestroy() {
    auto& hub = GameEventManager::Instance();
    hub.OnAnimationCompleted.Unsubscribe(this, &BossHealthBar::OnAnimationCompleted);
    hub.OnPlayerProgressAgainstBoss.Unsubscribe(this, &BossHealthBar::OnPlayerProgressAgainstBoss);
    hub.OnPlayerFinishHim.Unsubscribe(this, &BossHealthBar::OnPlayerFinishHim);
}

void BossHealthBar::Start() {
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

void BossHealthBar::OnPlayerFinishHim() {
    currentHealth = 0;
    UpdateProgressBar();
}

} // namespace doorsworth
