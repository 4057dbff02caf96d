/*
 * Shared helpers for the results screens: one brings up the panel over its input blocker, the
 * others prepare text for durations.
 */
#include "screens/ResultsPanel.h"

#include "loc/Loc.h"

#include <cmath>
#include <cstdio>

namespace doorsworth::results {

void Show(engine::GameObject& owner, const engine::Weak<engine::Image>& inputBlockingImage) {
    if (engine::Image* blocker = inputBlockingImage.Get()) {
        blocker->SetEnabled(true);
        blocker->Object().SetActive(true);
    }
    if (engine::GameObject* panel = owner.FindChild(PANEL_NAME)) {
        panel->SetActive(true);
    }
}

std::string MinutesUnit(int minutes) {
    // 0 and 1 take the singular tag, 2 and above the plural. Only the unit is returned, without
    // the number.
    return Loc::Instance().Get(minutes < 2 ? "MinuteTag" : "MinutesTag");
}

std::string MinutesSeconds(double seconds) {
    // NaN and infinity must go before the cast to an integer, which is undefined for them; they
    // and negative times read "0:00".
    if (!std::isfinite(seconds) || seconds < 0.0) {
        seconds = 0.0;
    }
    const auto whole = static_cast<long long>(std::floor(seconds));
    // For 7384.9 s, `whole` is 7384, 7384 / 60 = 123 and 123 % 60 = 3, with 4 s left: "3:04".
    // Minutes stay below 60, so the text fits the buffer.
    const long long minutes = (whole / 60) % 60;
    const long long rest = whole % 60;
    char text[16];
    std::snprintf(text, sizeof text, "%lld:%02lld", minutes, rest);
    return text;
}

} // namespace doorsworth::results
