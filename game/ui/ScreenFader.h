#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"

namespace doorsworth {

// A full-screen colour fade: after a wait the image goes from startColor to endColor over
// `duration`, holds for `fullFilterDuration` and snaps back to startColor. One fade at a time:
// a fade asked for while one runs is dropped, not queued. Times are game-clock seconds.
class ScreenFader : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<ScreenFader> type);

    // The fader of the open scenes: the last one made, none once it is destroyed.
    static ScreenFader* CurrentFader();

    void StartFade(float durationToWait);
    bool IsFading() const { return isFading; }

    void Awake() override;
    void OnDestroy() override;

    engine::Weak<engine::Image> image;
    float duration = -1.0f;
    float fullFilterDuration = -1.0f;
    engine::Color startColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color endColor{0.0f, 0.0f, 0.0f, 1.0f};

private:
    engine::Routine Fade(float durationToWait);
    void SetColor(const engine::Color& color);

    bool isFading = false;
};

} // namespace doorsworth
