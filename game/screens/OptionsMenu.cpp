/*
 * Ties the options panel's controls to the saved settings and to what is live in the mixer, the
 * window and the localisation. Start attaches the handlers first and then calls Init, which sets
 * the controls from the current values. Sliders work in linear gain, while the mixer and the save
 * hold decibels. Fullscreen and vsync go through DesktopOptions, which can refuse; fullscreen also
 * comes back from the window through a listener. The language row has no control value of its own
 * and keeps its position in `languageChoice`. OnDestroy gives back the subscriptions and the
 * window listener.
 */
#include "screens/OptionsMenu.h"

#include "audio/AudioManager.h"
#include "core/Constants.h"
#include "core/GameEventManager.h"
#include "core/Prefs.h"
#include "loc/Loc.h"
#include "screens/DesktopOptions.h"

#include "engine/core/GameObject.h"
#include "engine/platform/GameWindow.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

namespace doorsworth {

void OptionsMenu::Describe(engine::TypeBuilder<OptionsMenu> type) {
    type.Field("soundSlider", &OptionsMenu::soundSlider)
        .Field("musicSlider", &OptionsMenu::musicSlider)
        .Field("vibrationToggle", &OptionsMenu::vibrationToggle)
        .Field("showFakeButtonsToggle", &OptionsMenu::showFakeButtonsToggle)
        .Operation("ToggleVibrationsMode", &OptionsMenu::ToggleVibrationsMode)
        .Field("fullscreenToggle", &OptionsMenu::fullscreenToggle)
        .Field("vsyncToggle", &OptionsMenu::vsyncToggle)
        .Field("reduceFlashingToggle", &OptionsMenu::reduceFlashingToggle)
        .Field("pauseOnFocusLossToggle", &OptionsMenu::pauseOnFocusLossToggle)
        .Field("languageText", &OptionsMenu::languageText)
        .Field("desktopOptions", &OptionsMenu::desktopOptions)
        .Operation("ToggleShowFakeButtons", &OptionsMenu::ToggleShowFakeButtons)
        .Operation("PreviousLanguage", &OptionsMenu::PreviousLanguage)
        .Operation("NextLanguage", &OptionsMenu::NextLanguage);
}

// The result is a gain where 1 is full volume, not a number up to 100: 0 dB gives 1 and -20 dB
// gives 0.1.
float OptionsMenu::DBToPercent(float db) {
    return std::pow(10.0f, db / 20.0f);
}

// The inverse of DBToPercent: 0.5 gives about -6 dB. The input must be above zero, since the
// logarithm of 0 is minus infinity; SetVolume raises it to MIN_GAIN first.
float OptionsMenu::PercentToDB(float percent) {
    return 20.0f * std::log10(percent);
}

// Reads the live mixer, not the save. With no mixer, an unknown group or a value that is not
// finite, the answer is 0 dB, which is a gain of 1.
float OptionsMenu::GetVolume(std::string_view group) {
    float db = 0.0f;
    if (engine::AudioMixer* mixer = AudioManager::Instance().MasterMixer()) {
        if (!mixer->GetFloat(group, db) || !std::isfinite(db)) {
            db = 0.0f;
        }
    }
    return DBToPercent(db);
}

void OptionsMenu::SetVolume(std::string_view group, float value) {
    // This has to come before the max below: comparisons with NaN are false, so std::max would
    // hand the NaN on to the mixer and the save.
    if (!std::isfinite(value)) {
        value = 1.0f;
    }
    value = std::max(value, MIN_GAIN);
    const float db = PercentToDB(value);
    if (engine::AudioMixer* mixer = AudioManager::Instance().MasterMixer()) {
        mixer->SetFloat(group, db);
    }
    // The save takes decibels under the group's own name, even when there is no mixer to set. Code
    // that reads the key must not take it for a slider position.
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
        // The handler ignores the value it is passed and reads the toggle itself, so it also works
        // as a named operation without arguments.
        vibration->onValueChanged.AddListener([this](bool) { ToggleVibrationsMode(); });
    }
    if (engine::Toggle* fake = showFakeButtonsToggle.Get()) {
        fake->onValueChanged.AddListener([this](bool) { ToggleShowFakeButtons(); });
    }
    // The pairs must all have the same type for the list to compile, so a toggle added here needs
    // the same kind of field and a handler without arguments.
    for (auto [toggle, handler] :
         {std::pair{&fullscreenToggle, &OptionsMenu::ToggleFullscreen},
          std::pair{&vsyncToggle, &OptionsMenu::ToggleVsync},
          std::pair{&reduceFlashingToggle, &OptionsMenu::ToggleReduceFlashing},
          std::pair{&pauseOnFocusLossToggle, &OptionsMenu::TogglePauseOnFocusLoss}}) {
        if (engine::Toggle* control = toggle->Get()) {
            // A structured binding cannot be captured before C++20: copy the handler out.
            auto toggled = handler;
            control->onValueChanged.AddListener([this, toggled](bool) { (this->*toggled)(); });
        }
    }
    connections_.Add(GameEventManager::Instance().OnLanguageChanged.Subscribe(
        this, &OptionsMenu::OnLanguageChanged));
    // The window can outlast this panel. The id lets OnDestroy remove the listener, and the weak
    // reference makes a call that finds the menu gone do nothing.
    fullscreenListener = engine::GameWindow::AddFullscreenListener(
        [self = engine::Weak<OptionsMenu>(this)](bool fullscreen) {
            if (OptionsMenu* menu = self.Get()) {
                menu->OnWindowFullscreen(fullscreen);
            }
        });
    if (engine::GameObject* desktop = desktopOptions.Get();
        desktop != nullptr && engine::Platform::Current() != engine::PlatformId::Standalone) {
        desktop->SetActive(false);
        // Without the desktop's column the sound and vibration rows stand alone: centred.
        for (engine::Component* control : std::initializer_list<engine::Component*>{
                 soundSlider.Get(), musicSlider.Get(), vibrationToggle.Get(),
                 showFakeButtonsToggle.Get()}) {
            // The parent is moved, not the control, so that the label travels with it. Only x
            // changes, which keeps the rows at their heights.
            engine::GameObject* row = control != nullptr ? control->Object().Parent() : nullptr;
            auto* place = row != nullptr ? row->GetComponent<engine::RectTransform>() : nullptr;
            if (place != nullptr) {
                place->SetAnchoredPosition({0.0f, place->anchoredPosition().y});
            }
        }
    }
    // Init must follow the wiring above, or the values it sets would not reach the handlers. It
    // also runs before the row below is hidden, so that toggle has its stored value in either
    // case.
    Init();
    if (engine::SceneManager::ActiveSceneName() != Constants::SceneBossFight) {
        // The toggle with its row, label included.
        if (engine::Toggle* fake = showFakeButtonsToggle.Get()) {
            engine::GameObject* row = fake->Object().Parent();
            (row != nullptr ? *row : fake->Object()).SetActive(false);
        }
    }
}

// Vibration and fake buttons count as on when the save has no entry, and reduced flashing as off.
// The volumes come from the mixer, and fullscreen and vsync from DesktopOptions, which prefers the
// window's real state to the stored one.
void OptionsMenu::Init() {
    if (engine::Slider* sound = soundSlider.Get()) {
        sound->SetValue(GetVolume(Constants::KEY_SFX_VOLUME));
    }
    if (engine::Slider* music = musicSlider.Get()) {
        music->SetValue(GetVolume(Constants::KEY_MUSIC_VOLUME));
    }
    Prefs& prefs = Prefs::Instance();
    if (engine::Toggle* vibration = vibrationToggle.Get()) {
        vibration->SetIsOn(prefs.GetBool(Constants::KEY_VIBRATION, true));
    }
    if (engine::Toggle* fake = showFakeButtonsToggle.Get()) {
        fake->SetIsOn(prefs.GetBool(Constants::KEY_FAKE_BUTTONS, true));
    }
    if (engine::Toggle* toggle = fullscreenToggle.Get()) {
        toggle->SetIsOn(DesktopOptions::Fullscreen());
    }
    if (engine::Toggle* toggle = vsyncToggle.Get()) {
        toggle->SetIsOn(DesktopOptions::Vsync());
    }
    if (engine::Toggle* toggle = reduceFlashingToggle.Get()) {
        toggle->SetIsOn(prefs.GetBool(DesktopOptions::KEY_REDUCE_FLASHING, false));
    }
    if (engine::Toggle* toggle = pauseOnFocusLossToggle.Get()) {
        toggle->SetIsOn(DesktopOptions::PauseOnFocusLoss());
    }
    // The choice is only shown here, not applied, so opening the panel does not change the
    // language.
    languageChoice = StoredLanguageChoice();
    ShowLanguage();
}

void OptionsMenu::OnDestroy() {
    connections_.Clear();
    // An id of 0 means no listener is held; resetting it makes a second call harmless.
    if (fullscreenListener != 0) {
        engine::GameWindow::RemoveListener(fullscreenListener);
        fullscreenListener = 0;
    }
}

void OptionsMenu::OnWindowFullscreen(bool fullscreen) {
    // The comparison ends the round trip. When F11 changes the window, setting the toggle runs
    // ToggleFullscreen, which asks the window for the state it already has; a notice that comes
    // back then finds the toggle equal and stops here.
    if (engine::Toggle* toggle = fullscreenToggle.Get(); toggle && toggle->IsOn() != fullscreen) {
        toggle->SetIsOn(fullscreen);
    }
}

void OptionsMenu::ToggleFullscreen() {
    engine::Toggle* toggle = fullscreenToggle.Get();
    if (toggle != nullptr && !DesktopOptions::SetFullscreen(toggle->IsOn())) {
        // Refused: the toggle shows what the window is.
        toggle->SetIsOn(DesktopOptions::Fullscreen());
    }
}

void OptionsMenu::ToggleVsync() {
    engine::Toggle* toggle = vsyncToggle.Get();
    if (toggle != nullptr && !DesktopOptions::SetVsync(toggle->IsOn())) {
        // DesktopOptions::SetVsync stores the wish before it asks the window. After a refusal the
        // save is therefore wrong until this line sets the toggle back, which runs the handler
        // again and stores the window's real state.
        toggle->SetIsOn(DesktopOptions::Vsync());
    }
}

void OptionsMenu::ToggleReduceFlashing() {
    if (engine::Toggle* toggle = reduceFlashingToggle.Get()) {
        Prefs::Instance().SetBool(DesktopOptions::KEY_REDUCE_FLASHING, toggle->IsOn());
    }
}

void OptionsMenu::TogglePauseOnFocusLoss() {
    if (engine::Toggle* toggle = pauseOnFocusLossToggle.Get()) {
        DesktopOptions::SetPauseOnFocusLoss(toggle->IsOn());
    }
}

// Finds the row's position for the saved language name. Position 0 stands for the device's
// language and is the answer when nothing is saved.
int OptionsMenu::StoredLanguageChoice() {
    Prefs& prefs = Prefs::Instance();
    if (!prefs.HasKey(DesktopOptions::KEY_FORCE_LANGUAGE)) {
        return 0;
    }
    const std::string name = prefs.GetString(DesktopOptions::KEY_FORCE_LANGUAGE, "");
    // Starts at 1 because position 0 names no language, and dereferencing an empty optional is
    // undefined.
    for (std::size_t i = 1; i < LANGUAGE_CHOICES.size(); ++i) {
        if (LanguageName(*LANGUAGE_CHOICES[i]) == name) {
            return static_cast<int>(i);
        }
    }
    // Another language named in the save still reads its file (English for most); the row
    // cannot show it, so it shows the device's.
    engine::Log::Plain("Options: forceLanguage \"" + name + "\" is not one of the choices");
    return 0;
}

void OptionsMenu::ApplyLanguageChoice(int choice) {
    const int count = static_cast<int>(LANGUAGE_CHOICES.size());
    // The remainder of a negative number is negative in C++, so count is added and the remainder
    // taken again. With 5 choices, -1 becomes -1, then 4, then 4; 5 becomes 0.
    choice = (choice % count + count) % count;
    Prefs& prefs = Prefs::Instance();
    Language language = Loc::SystemLanguage();
    if (const std::optional<Language> chosen = LANGUAGE_CHOICES[static_cast<std::size_t>(choice)]) {
        language = *chosen;
        prefs.SetString(DesktopOptions::KEY_FORCE_LANGUAGE, std::string(LanguageName(language)));
    } else {
        // The key is removed, not filled with the device's present language, so the game goes on
        // following the device if its language changes later.
        prefs.DeleteKey(DesktopOptions::KEY_FORCE_LANGUAGE);
    }
    Loc::Instance().SetLanguage(language);
}

std::string OptionsMenu::LanguageChoiceName(int choice) {
    const int count = static_cast<int>(LANGUAGE_CHOICES.size());
    choice = (choice % count + count) % count;
    const std::optional<Language> language = LANGUAGE_CHOICES[static_cast<std::size_t>(choice)];
    if (!language) {
        return Loc::Instance().Get("LanguageSystem");
    }
    // The name is looked up in the language it names, under a tag such as "LanguageNameGerman", so
    // players can recognise their own language whatever the game currently speaks.
    return Loc::Instance().GetIn(*language, "LanguageName" + std::string(LanguageName(*language)));
}

// Uses `languageChoice` as an index without wrapping it, so whoever changes it must keep it within
// the list, as StoredLanguageChoice and the two step methods do.
void OptionsMenu::ShowLanguage() {
    if (engine::Text* text = languageText.Get()) {
        text->text = LanguageChoiceName(languageChoice);
        // A Chinese name on a Latin screen needs the Chinese font first.
        const bool chinese = LANGUAGE_CHOICES[static_cast<std::size_t>(languageChoice)] ==
                             Language::ChineseSimplified;
        text->font = chinese ? Loc::CJK_FONT : "";
    }
}

void OptionsMenu::PreviousLanguage() {
    const int count = static_cast<int>(LANGUAGE_CHOICES.size());
    // Adding count before subtracting keeps the sum from going below zero: with 5 choices, a step
    // back from 0 gives (0 + 5 - 1) % 5 = 4.
    languageChoice = (languageChoice + count - 1) % count;
    ApplyLanguageChoice(languageChoice);
    ShowLanguage();
}

void OptionsMenu::NextLanguage() {
    languageChoice = (languageChoice + 1) % static_cast<int>(LANGUAGE_CHOICES.size());
    ApplyLanguageChoice(languageChoice);
    // Shown after the language is applied because the device's entry is worded in the current
    // language and would otherwise appear in the previous one.
    ShowLanguage();
}

void OptionsMenu::SetSfxVolume(float sfxVolume) {
    // The one key names both the mixer's parameter and the entry in the save, so renaming it would
    // lose the stored volume.
    SetVolume(Constants::KEY_SFX_VOLUME, sfxVolume);
}

void OptionsMenu::SetMusicVolume(float musicVolume) {
    SetVolume(Constants::KEY_MUSIC_VOLUME, musicVolume);
}

// Despite the name nothing is flipped: the control has already changed, and its state is copied to
// the save. Calling it twice stores the same value.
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
