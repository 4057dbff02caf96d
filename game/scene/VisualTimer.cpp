/*
 * Writes the timer's remaining time into the text on each update, and outside challenge mode
 * destroys its own object at the start. Update does nothing while no timer is set or the text is
 * gone.
 */
#include "scene/VisualTimer.h"

#include "model/GameProgression.h"
#include "scene/GameTimer.h"

#include "engine/core/GameObject.h"
#include "engine/data/ComponentRegistry.h"

#include <cmath>
#include <cstdio>

namespace doorsworth {

std::string VisualTimer::Format(float seconds) {
    // Rounding comes before the split, so 59.9996 becomes 60000 ms and shows "1:00", while 59.9 is
    // cut to "0:59".
    const long long millis = std::llround(static_cast<double>(seconds) * 1000.0);
    const long long wholeSeconds = millis / 1000;
    // The minutes within the hour and the seconds within the minute, as a clock shows them.
    const long long minutes = (wholeSeconds / 60) % 60;
    const long long rest = wholeSeconds % 60;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", minutes, rest);
    return text;
}

void VisualTimer::Start() {
    if (!GameProgression::Instance().IsChallengeMode()) {
        engine::GameObject::Destroy(Object());
    }
}

void VisualTimer::Update() {
    if (timer != nullptr && timerText) {
        timerText->text = Format(timer->TimeLeft);
    }
}

void VisualTimer::Describe(engine::TypeBuilder<VisualTimer> type) {
    type.Field("timerText", &VisualTimer::timerText);
}

} // namespace doorsworth
