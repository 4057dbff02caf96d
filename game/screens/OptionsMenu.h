#pragma once

#include "core/EventConnection.h"
#include "loc/Language.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace doorsworth {

// The options panel: the effects and music volumes (sliders of linear gain 0..1, applied to the
// mixer at once and stored in decibels, −80 dB at the quietest), vibration, and the on-screen
// arrows of boss fights, shown only in "Boss". On the desktop also the window (fullscreen,
// vsync, pausing when it loses the focus), softer flashes and the language: "System" or one of
// the six, applied at once to every open text and stored as "forceLanguage" ("System" removes
// the key). The controls are wired here when it starts.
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
    void ToggleFullscreen();
    void ToggleVsync();
    void ToggleReduceFlashing();
    void TogglePauseOnFocusLoss();
    void PreviousLanguage();
    void NextLanguage();

    // The language row's choices: the device's own language first, then the six with a file.
    static constexpr std::array<std::optional<Language>, 7> LANGUAGE_CHOICES{
        std::nullopt,      Language::English, Language::French,           Language::German,
        Language::Italian, Language::Spanish, Language::ChineseSimplified};
    // The choice the save holds; "System" for none or a name that is not one of the six.
    static int StoredLanguageChoice();
    // Stores the choice and switches the texts at once.
    static void ApplyLanguageChoice(int choice);
    // "System" in the current language, or the language's name in its own words (its own
    // file's "LanguageName" tag).
    static std::string LanguageChoiceName(int choice);

    static void SetVolume(std::string_view group, float value);
    // The mixer's value of `group` as a gain; 1 when the mixer has no such parameter.
    static float GetVolume(std::string_view group);
    static float DBToPercent(float db);
    static float PercentToDB(float percent);

    engine::Weak<engine::Slider> soundSlider;
    engine::Weak<engine::Slider> musicSlider;
    engine::Weak<engine::Toggle> vibrationToggle;
    engine::Weak<engine::Toggle> showFakeButtonsToggle;
    engine::Weak<engine::Toggle> fullscreenToggle;
    engine::Weak<engine::Toggle> vsyncToggle;
    engine::Weak<engine::Toggle> reduceFlashingToggle;
    engine::Weak<engine::Toggle> pauseOnFocusLossToggle;
    engine::Weak<engine::Text> languageText;
    // The desktop's rows, hidden on the other platforms.
    engine::Weak<engine::GameObject> desktopOptions;

private:
    void ShowLanguage();
    void OnLanguageChanged() { ShowLanguage(); }
    void OnWindowFullscreen(bool fullscreen);

    int languageChoice = 0;
    int fullscreenListener = 0;
    EventConnections connections_;

public:
    void OnDestroy() override;
};

} // namespace doorsworth
