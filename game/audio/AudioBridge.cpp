/*
 * Offers menu sounds and music as operations that data can call by name, and passes them on to the
 * AudioManager. It keeps no audio objects: each call asks the manager for what it needs, and a
 * missing menu player or music source means no sound. The delayed click runs as a routine on this
 * component.
 */
#include "audio/AudioBridge.h"

#include "audio/AudioManager.h"
#include "audio/AudioMenus.h"

#include "engine/audio/AudioResources.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/platform/Log.h"

namespace doorsworth {

namespace {
// Looked up on each call instead of being cached, so a changed menu player is picked up. Callers
// must test for null.
AudioMenus* Menus() {
    return AudioManager::Instance().Menus();
}
} // namespace

void AudioBridge::PlayMenuOver() {
    if (AudioMenus* menus = Menus()) {
        menus->PlayMenuOver();
    }
}

void AudioBridge::PlayMenuClick() {
    if (AudioMenus* menus = Menus()) {
        menus->PlayMenuClick();
    }
}

void AudioBridge::PlayMenuBack() {
    if (AudioMenus* menus = Menus()) {
        menus->PlayMenuBack();
    }
}

void AudioBridge::PlayMenuConfirm() {
    if (AudioMenus* menus = Menus()) {
        menus->PlayMenuConfirm();
    }
}

void AudioBridge::PlayMenuNext() {
    if (AudioMenus* menus = Menus()) {
        menus->PlayMenuNext();
    }
}

void AudioBridge::PlayMenuPrevious() {
    if (AudioMenus* menus = Menus()) {
        menus->PlayMenuPrevious();
    }
}

void AudioBridge::PlayMenuClickAfterDelay() {
    // Cancel a click still waiting, so calls in quick succession give one click, timed from the
    // last. This stops all of the component's routines, so one added later would be cut off here
    // too.
    StopAllRoutines();
    StartRoutine(ClickAfterDelay());
}

engine::Routine AudioBridge::ClickAfterDelay() {
    co_await engine::WaitSeconds(MENU_CLICK_DELAY);
    // The menu player is looked up after the wait, so it is the one present when the sound is due.
    PlayMenuClick();
}

void AudioBridge::FadeOutMusic() {
    AudioManager::Instance().FadeOutMusic();
}

// Hands the clip to the music source as a one-shot at volume 1. Without a source the clip is
// dropped and no warning is logged.
void AudioBridge::PlayMusic(std::shared_ptr<const engine::AudioClip> soundClip) {
    if (engine::AudioSource* music = AudioManager::Instance().MusicSource()) {
        music->PlayOneShot(std::move(soundClip), 1.0f);
    }
}

void AudioBridge::PlayMusicAtPath(const std::string& clipPath) {
    auto clip = engine::AudioResources::Clip(clipPath);
    // Stop here with a warning that names the path, so PlayMusic isn't handed a null clip.
    if (!clip) {
        engine::Log::Warning("AudioBridge: no clip at \"" + clipPath + "\"");
        return;
    }
    PlayMusic(std::move(clip));
}

void AudioBridge::Describe(engine::TypeBuilder<AudioBridge> type) {
    // The operation named PlayMusic is bound to PlayMusicAtPath, because data can give a path as
    // text but not a clip pointer. Code that already has a clip calls PlayMusic itself.
    type.Operation("PlayMenuOver", &AudioBridge::PlayMenuOver)
        .Operation("PlayMenuClick", &AudioBridge::PlayMenuClick)
        .Operation("PlayMenuBack", &AudioBridge::PlayMenuBack)
        .Operation("PlayMenuConfirm", &AudioBridge::PlayMenuConfirm)
        .Operation("PlayMenuNext", &AudioBridge::PlayMenuNext)
        .Operation("PlayMenuPrevious", &AudioBridge::PlayMenuPrevious)
        .Operation("PlayMenuClickAfterDelay", &AudioBridge::PlayMenuClickAfterDelay)
        .Operation("FadeOutMusic", &AudioBridge::FadeOutMusic)
        .Operation<const std::string&>("PlayMusic", &AudioBridge::PlayMusicAtPath);
}

} // namespace doorsworth
