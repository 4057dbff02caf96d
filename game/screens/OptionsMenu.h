#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <string_view>

namespace doorsworth {

// The options panel: the effects and music volumes (sliders of linear gain 0..1, applied to the
// mixer at once and stored in decibels, −80 dB at the quietest), vibration, and the on-screen
// arrows of boss fights, shown only in "Boss". The controls are wired here when it starts.
class OptionsMenu : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<OptionsMenu> type);

    static constexpr float MIN_GAIN = 0.0001f;

    void Start() override;

    void Init();
    void SetSfxVolume(float sfxVolume);
    void SetMusicVolume(float musicVolume);
    void ToggleVibrationsMode();
    void ToggleShowFakeButtons();

    static void SetVolume(std::string_view group, float value);
    // The mixer's value of `group` as a gain; 1 when the mixer has no such parameter.
    static float GetVolume(std::string_view group);
    static float DBToPercent(float db);
    static float PercentToDB(float percent);

    engine::Weak<engine::Slider> soundSlider;
    engine::Weak<engine::Slider> musicSlider;
    engine::Weak<engine::Toggle> vibrationToggle;
    engine::Weak<engine::Toggle> showFakeButtonsToggle;
};

} // namespace doorsworth
