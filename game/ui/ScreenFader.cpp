/*
 * Runs a timed colour change on an image as a coroutine, and keeps a weak reference to the fader
 * that woke last in the state of the current GameServices. StartFade launches the routine; its
 * flag stays set until the starting colour is back.
 */
#include "ui/ScreenFader.h"

#include "core/GameServices.h"

#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace doorsworth {

void ScreenFader::Describe(engine::TypeBuilder<ScreenFader> type) {
    using F = ScreenFader;
    type.Field("image", &F::image)
        .Field("duration", &F::duration)
        .Field("fullFilterDuration", &F::fullFilterDuration)
        .Field("startColor", &F::startColor)
        .Field("endColor", &F::endColor)
        .Operation("StartFade", &F::StartFade);
}

namespace {
// Held is local to the function, so no other code can name this slot; the Held in UIItem.cpp is a
// separate type.
engine::Weak<ScreenFader>& Current() {
    struct Held {
        engine::Weak<ScreenFader> current;
    };
    return GameServices::Current().State().Get<Held>().current;
}

engine::Color Lerp(const engine::Color& a, const engine::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}
} // namespace

ScreenFader* ScreenFader::CurrentFader() {
    return Current().Get();
}

void ScreenFader::Awake() {
    Current() = this;
}

void ScreenFader::OnDestroy() {
    // Another fader may have taken the slot since, so only the one still registered clears it.
    if (Current().Get() == this) {
        Current().Reset();
    }
}

void ScreenFader::StartFade(float durationToWait) {
    if (isFading) {
        return;
    }
    StartRoutine(Fade(durationToWait));
}

void ScreenFader::SetColor(const engine::Color& color) {
    if (image) {
        image->color = color;
    }
}

engine::Routine ScreenFader::Fade(float durationToWait) {
    isFading = true;
    co_await engine::WaitSeconds(durationToWait);
    if (duration <= 0.0f) {
        // A fade without a length would never end: the colour is reached at once.
        engine::Log::Warning("ScreenFader: duration " + std::to_string(duration) +
                             " is not positive; the fade is a cut");
    } else {
        // With a duration of 0.5 and frames of 0.125 s, progress runs 0, 0.25, 0.5, 0.75 and the
        // loop ends at 1.
        float progress = 0.0f;
        while (progress < 1.0f) {
            SetColor(Lerp(startColor, endColor, progress));
            progress += engine::Time::DeltaTime() / duration;
            co_await engine::NextFrame();
        }
    }
    // The loop never draws progress 1, and a long frame can jump past it, so the exact end colour
    // is set here.
    SetColor(endColor);
    // Zero or less means no hold: startColor then follows in the same step, with no frame between.
    if (fullFilterDuration > 0.0f) {
        co_await engine::WaitSeconds(fullFilterDuration);
    }
    SetColor(startColor);
    isFading = false;
}

} // namespace doorsworth
