/*
 * Looks the current fader up at each call instead of storing a reference, so the caller needs no
 * link to the fader's object and a missing one is only logged.
 */
#include "ui/ScreenFaderProxyComponent.h"

#include "ui/ScreenFader.h"

#include "engine/platform/Log.h"

namespace doorsworth {

void ScreenFaderProxyComponent::Describe(engine::TypeBuilder<ScreenFaderProxyComponent> type) {
    type.Operation("StartFade", &ScreenFaderProxyComponent::StartFade);
}

void ScreenFaderProxyComponent::StartFade() {
    if (ScreenFader* fader = ScreenFader::CurrentFader()) {
        fader->StartFade(0.0f);
    } else {
        engine::Log::Warning("ScreenFaderProxyComponent: no fader in the open scenes");
    }
}

} // namespace doorsworth
