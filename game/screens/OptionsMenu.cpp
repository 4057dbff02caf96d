/*
 * Ties the option controls to the audio mixer and the stored preferences. Start attaches the
 * listeners first and then lets Init set each control, so a value set there takes the same path as
 * one set by the player. Volumes pass through GetVolume and SetVolume, which convert between the
 * slider's linear gain and the mixer's decibels; one key names both the mixer parameter and the
 * preference. The toggles are plain booleans that touch only the preferences.
 */
#include "screens/OptionsMenu.h"

#include "audio/AudioManager.h"
#include "core/Constants.h"
#include "core/Prefs.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace doorsworth {

void OptionsMenu::Describe(engine::TypeBuilder<OptionsMenu> type) {
    type.Field("soundSlider", &OptionsMenu::soundSlider)
        .Field("musicSlider", &OptionsMenu::musicSlider)
        .Field("vibrationToggle", &OptionsMenu::vibrationToggle)
        .Field("showFakeButtonsToggle", &OptionsMenu::showFakeButtonsToggle)
        .Operation("ToggleVibrationsMode", &OptionsMenu::ToggleVibrationsMode)
        .Operation("ToggleShowFakeButtons", &OptionsMenu::ToggleShowFakeButtons);
}

// Inverse of PercentToDB: 0 dB gives a gain of 1, −20 dB gives 10^−1 = 0.1. Despite the name the
// result is a fraction, not a number up to 100.
float OptionsMenu::DBToPercent(float db) {
    return std::pow(10.0f, db / 20.0f);
}

// Needs a gain above zero, since log10(0) is minus infinity; SetVolume sees to that before
// calling. A gain of 0.5 gives about −6 dB.
float OptionsMenu::PercentToDB(float percent) {
    return 20.0f * std::log10(percent);
}

float OptionsMenu::GetVolume(std::string_view group) {
    float db = 0.0f;
    if (engine::AudioMixer* mixer = AudioManager::Instance().MasterMixer()) {
        // A missing parameter or a non-finite reading counts as 0 dB, so the slider shows full
        // volume instead of receiving NaN or infinity.
        if (!mixer->GetFloat(group, db) || !std::isfinite(db)) {
            db = 0.0f;
        }
    }
    return DBToPercent(db);
}

void OptionsMenu::SetVolume(std::string_view group, float value) {
    // Tested before the clamp because std::max does not reliably filter out NaN. The fallback gain
    // of 1 is 0 dB.
    if (!std::isfinite(value)) {
        value = 1.0f;
    }
    // A slider at 0 becomes 0.0001, and 20 × log10(0.0001) = −80 dB, a finite value that can be
    // stored.
    value = std::max(value, MIN_GAIN);
    const float db = PercentToDB(value);
    if (engine::AudioMixer* mixer = AudioManager::Instance().MasterMixer()) {
        mixer->SetFloat(group, db);
    }
    // Stored even when there is no mixer, and in decibels, so code reading this preference must
    // not take it for a gain.
    Prefs::Instance().SetFloat(std::string(group), db);
}

void OptionsMenu::Start() {
    // Setting the controls goes through their handlers, as the player's changes do; the values
    // written are the ones already live.
    if (engine::Slider* sound = soundSlider.Get()) {
        sound->onValueChanged.AddListener([this](float value) { SetSfxVolume(value); });
    }
    if (engine::Slider* music = musicSlider.Get()) {
        music->onValueChanged.AddListener([this](float value) { SetMusicVolume(value); });
    }
    if (engine::Toggle* vibration = vibrationToggle.Get()) {
        vibration->onValueChanged.AddListener([this](bool) { ToggleVibrationsMode(); });
    }
    if (engine::Toggle* fake = showFakeButtonsToggle.Get()) {
        fake->onValueChanged.AddListener([this](bool) { ToggleShowFakeButtons(); });
    }
    Init();
    // Comes after Init, so the toggle has its stored value whether or not it is then hidden.
    // Without a parent row, the toggle's own object is hidden instead.
    if (engine::SceneManager::ActiveSceneName() != Constants::SceneBossFight) {
        // The toggle with its row, label included.
        if (engine::Toggle* fake = showFakeButtonsToggle.Get()) {
            engine::GameObject* row = fake->Object().Parent();
            (row != nullptr ? *row : fake->Object()).SetActive(false);
        }
    }
}

void OptionsMenu::Init() {
    if (engine::Slider* sound = soundSlider.Get()) {
        sound->SetValue(GetVolume(Constants::KEY_SFX_VOLUME));
    }
    if (engine::Slider* music = musicSlider.Get()) {
        music->SetValue(GetVolume(Constants::KEY_MUSIC_VOLUME));
    }
    Prefs& prefs = Prefs::Instance();
    if (engine::Toggle* vibration = vibrationToggle.Get()) {
        // Both toggles count as on until the player has stored a choice.
        vibration->SetIsOn(prefs.GetBool(Constants::KEY_VIBRATION, true));
    }
    if (engine::Toggle* fake = showFakeButtonsToggle.Get()) {
        fake->SetIsOn(prefs.GetBool(Constants::KEY_FAKE_BUTTONS, true));
    }
}

void OptionsMenu::SetSfxVolume(float sfxVolume) {
    SetVolume(Constants::KEY_SFX_VOLUME, sfxVolume);
}

void OptionsMenu::SetMusicVolume(float musicVolume) {
    SetVolume(Constants::KEY_MUSIC_VOLUME, musicVolume);
}

// Despite the name this flips nothing: it stores the state the toggle already has, so the toggle
// must change before its listeners run. Calling it twice stores the same value.
void OptionsMenu::ToggleVibrationsMode() {
    if (engine::Toggle* vibration = vibrationToggle.Get()) {
        Prefs::Instance().SetBool(Constants::KEY_VIBRATION, vibration->IsOn());
    }
}

void OptionsMenu::ToggleShowFakeButtons() {
    if (engine::Toggle* fake = showFakeButtonsToggle.Get()) {
        Prefs::Instance().SetBool(Constants::KEY_FAKE_BUTTONS, fake->IsOn());
    }
}

} // namespace doorsworth
