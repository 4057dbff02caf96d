/*
 * Registers a callback with AchievementsScreen on Awake and withdraws it on OnDestroy; both the
 * callback and the component's own operation end in Open, which activates the panel.
 */
#include "screens/AchievementsScreenLink.h"

#include "ui/AchievementsScreen.h"

#include "engine/platform/Log.h"

namespace doorsworth {

void AchievementsScreenLink::Describe(engine::TypeBuilder<AchievementsScreenLink> type) {
    type.Field("panel", &AchievementsScreenLink::panel)
        .Operation("Open", &AchievementsScreenLink::Open);
}

void AchievementsScreenLink::Awake() {
    // The callback holds a weak reference, so calling it after this component is gone does
    // nothing.
    AchievementsScreen::SetOpener(
        [self = engine::Weak<AchievementsScreenLink>(this)] {
            if (AchievementsScreenLink* link = self.Get()) {
                link->Open();
            }
        },
        this);
}

void AchievementsScreenLink::OnDestroy() {
    AchievementsScreen::ClearOpener(this);
}

void AchievementsScreenLink::Open() {
    engine::GameObject* shown = panel.Get();
    if (shown == nullptr) {
        engine::Log::Warning("AchievementsScreenLink: no panel on " + Object().Name());
        return;
    }
    shown->SetActive(true);
}

} // namespace doorsworth
