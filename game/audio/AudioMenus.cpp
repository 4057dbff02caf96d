/*
 * Holds six menu sound sets and plays a random clip from one of them per call. Start builds the
 * sets from the MenuResources lists; the PlayMenu methods then go through Play, which accepts a
 * set that does not exist yet. GetAmbienceClip reads the table directly and so does not depend on
 * Start.
 */
#include "audio/AudioMenus.h"

#include "audio/AudioManager.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace doorsworth {

void AudioMenus::Start() {
    const MenuResources* resources = main.Get();
    if (resources == nullptr) {
        engine::Log::Warning("AudioMenus: no MenuResources; the menus stay silent");
    }
    // Both arms of the conditional below are const lists, so it picks one by reference, without a
    // copy.
    const MenuResources::Clips none;
    const engine::Weak<engine::AudioSource> source(AudioManager::Instance().SfxSource1());
    const auto make = [&](std::optional<RandomSound>& set,
                          MenuResources::Clips MenuResources::*list) {
        // Sets are made even without a table, from the empty list, so SetsMade() turns true either
        // way.
        set.emplace(resources != nullptr ? resources->*list : none, source, 1.0f);
    };
    make(menuOver, &MenuResources::MenuOverClips);
    make(menuClicks, &MenuResources::MenuClickAudioClips);
    make(menuBackClips, &MenuResources::MenuBackClips);
    make(menuConfirmClips, &MenuResources::MenuConfirmClips);
    make(menuNextClips, &MenuResources::MenuNextClips);
    make(menuPreviousClips, &MenuResources::MenuPreviousClips);
}

// A set has no value until Start has run, so an early call is dropped, not queued.
void AudioMenus::Play(std::optional<RandomSound>& set) {
    if (set) {
        set->PlayNextRandomSound();
    }
}

void AudioMenus::PlayMenuOver() {
    const engine::PlatformId platform = engine::Platform::Current();
    if (platform == engine::PlatformId::Android || platform == engine::PlatformId::IPhone) {
        return;
    }
    Play(menuOver);
}

void AudioMenus::PlayMenuClick() {
    Play(menuClicks);
}

void AudioMenus::PlayMenuBack() {
    Play(menuBackClips);
}

void AudioMenus::PlayMenuConfirm() {
    Play(menuConfirmClips);
}

void AudioMenus::PlayMenuNext() {
    Play(menuNextClips);
}

void AudioMenus::PlayMenuPrevious() {
    Play(menuPreviousClips);
}

std::shared_ptr<const engine::AudioClip> AudioMenus::GetAmbienceClip() const {
    const MenuResources* resources = main.Get();
    return resources != nullptr ? resources->AmbienceClip : nullptr;
}

// Data calls the operations by these strings, so they must stay as they are when a method is
// renamed.
void AudioMenus::Describe(engine::TypeBuilder<AudioMenus> type) {
    type.Field("main", &AudioMenus::main)
        .Operation("PlayMenuOver", &AudioMenus::PlayMenuOver)
        .Operation("PlayMenuClick", &AudioMenus::PlayMenuClick)
        .Operation("PlayMenuBack", &AudioMenus::PlayMenuBack)
        .Operation("PlayMenuConfirm", &AudioMenus::PlayMenuConfirm)
        .Operation("PlayMenuNext", &AudioMenus::PlayMenuNext)
        .Operation("PlayMenuPrevious", &AudioMenus::PlayMenuPrevious);
}

} // namespace doorsworth
